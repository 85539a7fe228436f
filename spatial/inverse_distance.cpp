// Inverse distance weighting (Shepard 1968, Proceedings of the 23rd ACM
// National Conference, 517-524): z = sum w_i z_i / sum w_i with w_i = 1 / d_i^p
// over the nearest points within the search radius; a place on a point takes
// its value (the mean of coincident points).
#include <cmath>
#include <limits>

#include "spatial/gridders.h"
#include "spatial/point_index.h"

namespace spatial {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class InverseDistance final : public Gridder {
 public:
  InverseDistance(const Points& points, const InverseDistanceSettings& s)
      : points_(points),
        index_(points_),
        power_(s.power),
        radius_(s.search_radius),
        neighbours_(s.neighbours) {}
  Prediction predict(double x, double y) const override { return at(x, y, PointIndex::none); }
  Prediction predict_left_out(std::size_t i) override { return at(points_[i].x, points_[i].y, i); }

 private:
  Prediction at(double x, double y, std::size_t skip) const {
    const auto found = index_.nearest(x, y, neighbours_, skip, radius_);
    if (found.empty()) return {nan, nan};
    double on_point = 0.0, sum_w = 0.0, sum_wz = 0.0;
    std::size_t coincident = 0;
    for (const auto& n : found) {
      const double z = points_[n.index].z;
      if (n.distance2 == 0.0) {
        on_point += z;
        ++coincident;
        continue;
      }
      const double w = std::pow(n.distance2, -0.5 * power_);
      sum_w += w;
      sum_wz += w * z;
    }
    if (coincident > 0) return {on_point / static_cast<double>(coincident), nan};
    return {sum_wz / sum_w, nan};
  }
  Points points_;
  PointIndex index_;
  double power_, radius_;
  std::size_t neighbours_;
};

}  // namespace

std::unique_ptr<Gridder> make_inverse_distance(const Points& points,
                                               const InverseDistanceSettings& s) {
  return std::make_unique<InverseDistance>(points, s);
}

}  // namespace spatial
