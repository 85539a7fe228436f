#include "spatial/methods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "spatial/cross_validation.h"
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

// The distance at which a model comes within 5% of its sill: the range of
// the spherical model, 3a for the exponential and sqrt(3) a for the Gaussian
// (Journel and Huijbregts 1978, Mining Geostatistics, pp. 164-165).
double practical_range(const VariogramModel& m) {
  switch (m.kind) {
    case VariogramKind::spherical:
      return m.range;
    case VariogramKind::exponential:
      return 3.0 * m.range;
    case VariogramKind::gaussian:
      return std::sqrt(3.0) * m.range;
  }
  return m.range;
}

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
  s.variogram = fit.best;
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
  const double longest = std::max(x1 - x0, y1 - y0);
  // Inverse distance: the 16 nearest points within a third of the diagonal,
  // the variogram's cutoff: beyond it the data say nothing of each other.
  s.search_radius = std::hypot(x1 - x0, y1 - y0) / 3.0;
  if (!(s.search_radius > 0)) s.search_radius = std::numeric_limits<double>::infinity();
  // Double Fourier: as many harmonics along each axis as keep ten points or
  // more for each of the (2M + 1)^2 coefficients, from 1 to 6.
  int m = 1;
  while (m < 6 && static_cast<double>((2 * m + 3) * (2 * m + 3)) * 10.0 <=
                      static_cast<double>(points.size()))
    ++m;
  s.fourier_harmonics = m;
  // Blocks as wide as the variogram's practical range, so that the points of
  // a block are not predicted from their correlated neighbours (Roberts et
  // al. 2017, Ecography 40, 913-929), between a tenth and a quarter of the
  // longer side, which keeps blocks for every fold.
  const double range = practical_range(fit.best);
  s.block_size =
      std::clamp(std::isfinite(range) ? range : longest / 6.0, longest / 10.0, longest / 4.0);
  if (!(s.block_size > 0)) s.block_size = default_block_size(points);
  return s;
}

namespace {

std::unique_ptr<Gridder> make_gridder_in_frame(Method method, const Points& training,
                                               const GridderSettings& s) {
  switch (method) {
    case Method::nearest:
      return make_nearest(training);
    case Method::inverse_distance:
      return make_inverse_distance(training, s);
    case Method::triangulation:
      return make_triangulation(training);
    case Method::trend_surface:
      return make_trend_surface(training, s);
    case Method::double_fourier:
      return make_double_fourier(training, s);
    case Method::kriging:
      return make_kriging(training, s);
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
    s.search_radius = frame_.length_to_frame(s.search_radius);
    s.variogram.range = frame_.length_to_frame(s.variogram.range);
    s.block_size = frame_.length_to_frame(s.block_size);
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
