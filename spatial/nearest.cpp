// Nearest neighbour (polygonal): each place takes the value of the nearest
// point, the value of its Thiessen polygon (Thiessen 1911, Monthly Weather
// Review 39, 1082-1084).
#include <cmath>
#include <limits>

#include "spatial/gridders.h"
#include "spatial/point_index.h"

namespace spatial {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class Nearest final : public Gridder {
 public:
  explicit Nearest(const Points& points) : points_(points), index_(points_) {}
  Prediction predict(double x, double y) const override { return at(x, y, PointIndex::none); }
  Prediction predict_left_out(std::size_t i) override { return at(points_[i].x, points_[i].y, i); }

 private:
  Prediction at(double x, double y, std::size_t skip) const {
    const auto found = index_.nearest(x, y, 1, skip);
    if (found.empty()) return {nan, nan};
    return {points_[found[0].index].z, nan};
  }
  Points points_;
  PointIndex index_;
};

}  // namespace

std::unique_ptr<Gridder> make_nearest(const Points& points, const NearestSettings&) {
  return std::make_unique<Nearest>(points);
}

}  // namespace spatial
