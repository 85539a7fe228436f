#include "spatial/census.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace spatial {
namespace {

double median_of(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const std::size_t half = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half),
                   values.end());
  const double upper = values[half];
  if (values.size() % 2 == 1) return upper;
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
  return lower + (upper - lower) / 2.0;
}

// Duplicate and conflicting points, found among the points sorted by x, y, z.
void find_coincident(const Points& points, Census& census) {
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Point& p = points[a];
    const Point& q = points[b];
    if (p.x != q.x) return p.x < q.x;
    if (p.y != q.y) return p.y < q.y;
    return p.z < q.z;
  });
  std::size_t start = 0;
  while (start < order.size()) {
    const Point& first = points[order[start]];
    std::size_t end = start + 1;
    while (end < order.size() && points[order[end]].x == first.x && points[order[end]].y == first.y)
      ++end;
    bool differ = false;
    for (std::size_t i = start + 1; i < end; ++i) {
      if (points[order[i]].z == points[order[i - 1]].z) {
        census.duplicate_points.push_back(order[i]);
      } else {
        differ = true;
      }
    }
    if (differ) {
      for (std::size_t i = start; i < end; ++i) census.conflicting_points.push_back(order[i]);
    }
    start = end;
  }
  std::sort(census.duplicate_points.begin(), census.duplicate_points.end());
  std::sort(census.conflicting_points.begin(), census.conflicting_points.end());
  census.duplicates = census.duplicate_points.size();
  census.conflicting = census.conflicting_points.size();
}

}  // namespace

Census take_census(const PointFile& file) {
  Census census;
  const Points& points = file.points;
  census.points = points.size();
  census.header = file.header;
  census.skipped = file.skipped;
  if (points.empty()) return census;

  const auto [xmin, xmax] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  const auto [ymin, ymax] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
  const auto [zmin, zmax] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.z < b.z; });
  census.xmin = xmin->x, census.xmax = xmax->x;
  census.ymin = ymin->y, census.ymax = ymax->y;
  census.zmin = zmin->z, census.zmax = zmax->z;

  find_coincident(points, census);

  // Robust outliers by the modified z-score M = 0.6745 (z - median) / MAD,
  // an outlier where |M| > 3.5: Iglewicz, B. and Hoaglin, D.C. (1993) How to
  // Detect and Handle Outliers, ASQC Basic References in Quality Control
  // vol. 16, ASQC Quality Press, Milwaukee. 0.6745 = 1 / 1.4826,
  // the factor that makes the MAD estimate the standard deviation of normal
  // data (Hampel, F.R. 1974, J. Am. Stat. Assoc. 69, 383-393).
  std::vector<double> z(points.size());
  std::transform(points.begin(), points.end(), z.begin(), [](const Point& p) { return p.z; });
  census.median = median_of(z);
  std::vector<double> deviation(z.size());
  std::transform(z.begin(), z.end(), deviation.begin(),
                 [&](double v) { return std::fabs(v - census.median); });
  census.mad = median_of(deviation);
  if (census.mad > 0.0) {
    const double limit = census.outlier_k * 1.4826 * census.mad;
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (deviation[i] > limit) census.outliers.push_back(i);
    }
  }
  return census;
}

}  // namespace spatial
