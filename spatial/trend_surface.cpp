// The polynomial trend surface of order 1 to 3: z = sum of b_ij u^i v^j over
// i + j <= order (Krumbein 1959, Journal of Geophysical Research 64, 823-834;
// Davis 2002, Statistics and Data Analysis in Geology, 3rd ed., Wiley, ch. 5),
// on coordinates centred on the box and scaled by half its longer side, which
// keeps the normal equations well conditioned.
#include <algorithm>
#include <cmath>

#include "spatial/extent.h"
#include "spatial/gridders.h"
#include "spatial/least_squares_surface.h"

namespace spatial {

std::unique_ptr<Gridder> make_trend_surface(const Points& points, const TrendSurfaceSettings& s) {
  int order = std::clamp(s.order, 0, 3);
  // Fewer points than terms leave the surface undetermined: lower the order.
  while (order > 0 && static_cast<std::size_t>((order + 1) * (order + 2) / 2) > points.size())
    --order;
  const Extent e = extent_of(points);
  const double cx = 0.5 * (e.xmin + e.xmax), cy = 0.5 * (e.ymin + e.ymax);
  double half = 0.5 * std::max(e.width(), e.height());
  if (!(half > 0)) half = 1.0;
  const Eigen::Index terms = (order + 1) * (order + 2) / 2;
  Basis basis = [=](double x, double y, double* row) {
    const double u = (x - cx) / half, v = (y - cy) / half;
    int k = 0;
    for (int degree = 0; degree <= order; ++degree)
      for (int j = 0; j <= degree; ++j) row[k++] = std::pow(u, degree - j) * std::pow(v, j);
  };
  return make_least_squares_surface(points, std::move(basis), terms);
}

}  // namespace spatial
