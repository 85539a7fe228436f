/*
 * Fits the coefficients of a given basis once, in the constructor, and answers every later request
 * from that fit. A prediction is the dot product of the basis row at a place with the
 * coefficients, while a left-out prediction reuses the stored design row and the factor. Both give
 * NaN as the variance.
 */
#include "spatial/least_squares_surface.h"

#include <cmath>
#include <limits>

namespace spatial {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class LeastSquaresSurface final : public Gridder {
 public:
  LeastSquaresSurface(const Points& points, Basis basis, Eigen::Index terms)
      : basis_(std::move(basis)),
        terms_(terms),
        design_(static_cast<Eigen::Index>(points.size()), terms),
        z_(static_cast<Eigen::Index>(points.size())) {
    for (Eigen::Index i = 0; i < design_.rows(); ++i) {
      Eigen::VectorXd row(terms_);
      basis_(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y,
             row.data());
      design_.row(i) = row.transpose();
      z_(i) = points[static_cast<std::size_t>(i)].z;
    }
    // The normal equations, with a ridge of 1e-12 of the mean diagonal
    // that keeps them solvable where the data leave a term undetermined.
    Eigen::MatrixXd normal = design_.transpose() * design_;
    const double ridge = terms_ > 0 ? 1e-12 * normal.trace() / static_cast<double>(terms_) : 0.0;
    // With no points or an all-zero design the trace is 0, and the fixed 1e-12 keeps the matrix
    // invertible.
    normal.diagonal().array() += ridge > 0 ? ridge : 1e-12;
    factor_.compute(normal);
    coefficients_ = factor_.solve(design_.transpose() * z_);
    // Without points the ridge alone would solve to zero coefficients, a finite surface of 0, so
    // the rows are checked too.
    ok_ = factor_.info() == Eigen::Success && coefficients_.allFinite() && design_.rows() > 0;
  }

  Prediction predict(double x, double y) const override {
    if (!ok_) return {nan, nan};
    Eigen::VectorXd row(terms_);
    basis_(x, y, row.data());
    return {row.dot(coefficients_), nan};
  }

  // The leave-one-out residual of a least-squares fit without refitting:
  // r_i / (1 - h_ii), h_ii the leverage x_i' (X'X)^-1 x_i (Allen 1974,
  // Technometrics 16, 125-127).
  Prediction predict_left_out(std::size_t i) override {
    if (!ok_) return {nan, nan};
    const auto k = static_cast<Eigen::Index>(i);
    const Eigen::VectorXd row = design_.row(k).transpose();
    const double leverage = row.dot(factor_.solve(row));
    const double fitted = row.dot(coefficients_);
    // At a leverage near 1 the other points hardly determine the fit here; the negated test also
    // catches a NaN leverage.
    if (!(1.0 - leverage > 1e-9)) return {nan, nan};
    // With z = 10, fitted = 9 and leverage 0.5, the left-out residual is 1 / 0.5 = 2 and the
    // prediction 8.
    return {z_(k) - (z_(k) - fitted) / (1.0 - leverage), nan};
  }

 private:
  Basis basis_;
  Eigen::Index terms_;
  Eigen::MatrixXd design_;
  Eigen::VectorXd z_;
  Eigen::LDLT<Eigen::MatrixXd> factor_;
  Eigen::VectorXd coefficients_;
  bool ok_ = false;
};

}  // namespace

std::unique_ptr<Gridder> make_least_squares_surface(const Points& points, Basis basis,
                                                    Eigen::Index terms) {
  return std::make_unique<LeastSquaresSurface>(points, std::move(basis), terms);
}

}  // namespace spatial
