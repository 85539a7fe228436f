// Ordinary kriging in a local neighbourhood of the nearest points (Journel
// and Huijbregts 1978, Mining Geostatistics, pp. 304-307; Cressie 1993,
// Statistics for Spatial Data, eqs. 3.2.12-3.2.16), written with covariances
// C(h) = sill - gamma(h):
//   sum_j w_j C(x_i, x_j) + mu = C(x_i, x0),  sum_j w_j = 1,
//   z* = sum_i w_i z_i,  variance = C(0) - sum_i w_i C(x_i, x0) - mu.
#include <Eigen/Dense>
#include <cmath>
#include <limits>

#include "spatial/gridders.h"
#include "spatial/point_index.h"

namespace spatial {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The Gaussian model's covariance matrices are the worst conditioned of the
// usual models: their smallest eigenvalue falls towards zero as the points
// draw closer against the range, so that without a nugget the weights
// swing wildly and kriging is unstable (Posa, D. 1989, Math. Geol. 21,
// 755-765; Ababou, R., Bagtzoglou, A.C. and Wood, E.F. 1994, Math. Geol. 26,
// 99-133). A nugget bounds the eigenvalues from below: with n neighbours
// they lie between the nugget and n times the sill (Gershgorin), so a
// nugget of a thousandth of the sill keeps the condition number below
// 1 + 1000 n, 3 x 10^4 for 30 neighbours, and the solve loses at most 5 of
// its 16 digits. A fitted Gaussian model with less nugget than that kriges
// with that nugget, taken from its partial sill (the sill is kept); every
// fitted nugget above it, and every other model, is used as fitted.
constexpr double gaussian_nugget_floor = 1e-3;  // of the sill

VariogramModel conditioned(VariogramModel model) {
  if (model.kind != VariogramKind::gaussian) return model;
  const double floor = gaussian_nugget_floor * model.sill();
  if (model.nugget < floor) {
    model.partial_sill -= floor - model.nugget;
    model.nugget = floor;
  }
  return model;
}

class Kriging final : public Gridder {
 public:
  Kriging(const Points& points, const KrigingSettings& s)
      : points_(points),
        index_(points_),
        model_(conditioned(s.variogram)),
        neighbours_(s.neighbours) {}
  Prediction predict(double x, double y) const override { return at(x, y, PointIndex::none); }
  Prediction predict_left_out(std::size_t i) override { return at(points_[i].x, points_[i].y, i); }

 private:
  double covariance(double h) const { return model_.covariance(h); }

  Prediction at(double x, double y, std::size_t skip) const {
    const auto found = index_.nearest(x, y, neighbours_, skip);
    const auto n = static_cast<Eigen::Index>(found.size());
    if (n == 0) return {nan, nan};
    Eigen::MatrixXd a(n + 1, n + 1);
    Eigen::VectorXd b(n + 1);
    // A ten-billionth of the sill on the diagonal keeps the system regular
    // where two points coincide; it moves no estimate measurably.
    const double ridge = 1e-10 * model_.sill();
    for (Eigen::Index i = 0; i < n; ++i) {
      const auto& p = points_[found[static_cast<std::size_t>(i)].index];
      a(i, i) = covariance(0.0) + ridge;
      for (Eigen::Index j = i + 1; j < n; ++j) {
        const auto& q = points_[found[static_cast<std::size_t>(j)].index];
        a(i, j) = a(j, i) = covariance(std::hypot(p.x - q.x, p.y - q.y));
      }
      a(i, n) = a(n, i) = 1.0;
      b(i) = covariance(std::sqrt(found[static_cast<std::size_t>(i)].distance2));
    }
    a(n, n) = 0.0;
    b(n) = 1.0;
    const Eigen::VectorXd w = a.partialPivLu().solve(b);
    double z = 0.0;
    for (Eigen::Index i = 0; i < n; ++i)
      z += w(i) * points_[found[static_cast<std::size_t>(i)].index].z;
    const double variance = covariance(0.0) - w.head(n).dot(b.head(n)) - w(n);
    if (!std::isfinite(z)) return {nan, nan};
    return {z, std::max(0.0, variance)};
  }

  Points points_;
  PointIndex index_;
  VariogramModel model_;
  std::size_t neighbours_;
};

}  // namespace

std::unique_ptr<Gridder> make_kriging(const Points& points, const KrigingSettings& s) {
  return std::make_unique<Kriging>(points, s);
}

}  // namespace spatial
