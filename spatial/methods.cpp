#include "spatial/methods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "spatial/frame.h"
#include "spatial/gridders.h"

namespace spatial {

namespace {

constexpr std::array<MethodInfo, 6> method_table{{
    {Method::nearest, "nearest", "nearest neighbour (polygonal)"},
    {Method::inverse_distance, "idw", "inverse distance (power 2)"},
    {Method::triangulation, "triangulation", "linear on a Delaunay triangulation"},
    {Method::trend_surface, "trend", "polynomial trend surface"},
    {Method::double_fourier, "fourier", "double Fourier series"},
    {Method::kriging, "kriging", "ordinary kriging"},
}};

}  // namespace

std::span<const MethodInfo> methods() {
  return method_table;
}

const MethodInfo& method_info(Method method) {
  for (const auto& info : method_table)
    if (info.method == method) return info;
  throw std::invalid_argument("unknown gridding method");
}

const MethodInfo* find_method(std::string_view name) {
  for (const auto& info : method_table)
    if (info.name == name) return &info;
  return nullptr;
}

GridderSettings default_settings(const Points& points, const VariogramFit& fit) {
  GridderSettings s;
  s.kriging.variogram = fit.best;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!points.empty()) {
    x0 = x1 = points[0].x;
    y0 = y1 = points[0].y;
    for (const auto& p : points) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
  }
  // Inverse distance: the 16 nearest points within a third of the diagonal,
  // the variogram's cutoff: beyond it the data say nothing of each other.
  double& radius = s.inverse_distance.search_radius;
  radius = std::hypot(x1 - x0, y1 - y0) / 3.0;
  if (!(radius > 0)) radius = std::numeric_limits<double>::infinity();
  // Double Fourier: as many harmonics along each axis as keep ten points or
  // more for each of the (2M + 1)^2 coefficients, from 1 to 6.
  int m = 1;
  while (m < 6 && static_cast<double>((2 * m + 3) * (2 * m + 3)) * 10.0 <=
                      static_cast<double>(points.size()))
    ++m;
  s.double_fourier.harmonics = m;
  return s;
}

namespace {

std::unique_ptr<Gridder> make_gridder_in_frame(Method method, const Points& training,
                                               const GridderSettings& s) {
  switch (method) {
    case Method::nearest:
      return make_nearest(training, s.nearest);
    case Method::inverse_distance:
      return make_inverse_distance(training, s.inverse_distance);
    case Method::triangulation:
      return make_triangulation(training, s.triangulation);
    case Method::trend_surface:
      return make_trend_surface(training, s.trend_surface);
    case Method::double_fourier:
      return make_double_fourier(training, s.double_fourier);
    case Method::kriging:
      return make_kriging(training, s.kriging);
  }
  throw std::invalid_argument("unknown gridding method");
}

// A gridder trained in the frame of its points (spatial/frame.h), asked at
// places taken into the same frame: its distances neither underflow nor
// overflow at any scale of the coordinates, and are those of the
// coordinates as given times a power of two, exactly.
class FramedGridder final : public Gridder {
 public:
  FramedGridder(Method method, const Points& training, const GridderSettings& s)
      : frame_(frame_of(training)),
        inner_(make_gridder_in_frame(method, frame_.to_frame(training), in_frame(s))) {}
  Prediction predict(double x, double y) const override {
    const Point p = frame_.to_frame(Point{x, y, 0.0});
    return inner_->predict(p.x, p.y);
  }
  Prediction predict_left_out(std::size_t i) override { return inner_->predict_left_out(i); }

 private:
  // The settings' lengths in the frame.
  GridderSettings in_frame(GridderSettings s) const {
    s.inverse_distance.search_radius = frame_.length_to_frame(s.inverse_distance.search_radius);
    s.kriging.variogram.range = frame_.length_to_frame(s.kriging.variogram.range);
    return s;
  }
  Frame frame_;
  std::unique_ptr<Gridder> inner_;
};

}  // namespace

std::unique_ptr<Gridder> make_gridder(Method method, const Points& training,
                                      const GridderSettings& s) {
  return std::make_unique<FramedGridder>(method, training, s);
}

}  // namespace spatial
