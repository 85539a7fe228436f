#include "well/study/fit_uncertainty.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <optional>

namespace well::study {

namespace {

// The first estimate of the curvature: a step small beside any interval
// the data fix, large beside the rounding of a misfit.
constexpr double pilot_step = 1e-3;
// The steps of the Hessian: at least a ten-thousandth of the box, at most
// a twentieth (for a parameter the data barely feel).
constexpr double least_step = 1e-4;
constexpr double greatest_step = 0.05;

// One side of the range: direction +1 towards 1, -1 towards 0.
RangeEnd range_end(const std::function<double(double)>& objective, double best_x, double best_value,
                   std::span<const KnownPoint> known, int direction) {
  const double target = best_value + profile_rise;
  const double end = direction > 0 ? 1.0 : 0.0;
  const auto beyond = [&](double x, double than) { return direction * (x - than) > 0; };
  // The nearest known point on this side at or above the target.
  std::optional<double> above;
  for (const KnownPoint& p : known)
    if (beyond(p.x, best_x) && p.value >= target && (!above || beyond(*above, p.x))) above = p.x;
  if (!above) {
    if (best_x == end) return {end, true};
    if (!(objective(end) >= target)) return {end, true};
    above = end;
  }
  // The farthest known point before it still below the target.
  double below = best_x;
  for (const KnownPoint& p : known)
    if (beyond(p.x, below) && beyond(*above, p.x) && p.value < target) below = p.x;
  while (std::abs(*above - below) > profile_tolerance) {
    const double middle = 0.5 * (below + *above);
    (objective(middle) >= target ? *above : below) = middle;
  }
  return {0.5 * (below + *above), false};
}

}  // namespace

ProfileRange profile_range(const std::function<double(double)>& objective, double best_x,
                           double best_value, std::span<const KnownPoint> known) {
  return {range_end(objective, best_x, best_value, known, -1),
          range_end(objective, best_x, best_value, known, +1)};
}

Curvature curvature_at(const BoxObjective& objective, std::span<const double> best) {
  const std::size_t k = best.size();
  // The stencil's centre: the best, moved inside the box by the steps.
  const auto centre = [&](std::span<const double> steps) {
    std::vector<double> c(best.begin(), best.end());
    for (std::size_t i = 0; i < k; ++i) c[i] = std::clamp(c[i], steps[i], 1.0 - steps[i]);
    return c;
  };
  bool numbers = true;
  const auto at = [&](std::vector<double> x, std::size_t i, double di, std::size_t j, double dj) {
    x[i] += di;
    x[j] += dj;
    const double value = objective(x);
    numbers = numbers && std::isfinite(value) && value < no_number_objective;
    return value;
  };
  // The diagonal of the Hessian with the given steps.
  const auto diagonal = [&](std::span<const double> steps, const std::vector<double>& c, double f0,
                            std::size_t i) {
    const double h = steps[i];
    return (at(c, i, h, i, 0) - 2 * f0 + at(c, i, -h, i, 0)) / (h * h);
  };

  std::vector<double> steps(k, pilot_step);
  {
    const std::vector<double> c = centre(steps);
    const double f0 = at(c, 0, 0, 0, 0);
    std::vector<double> pilot(k);
    for (std::size_t i = 0; i < k; ++i) pilot[i] = diagonal(steps, c, f0, i);
    // A rise of step_rise at the step: (1/2) H h^2 = step_rise.
    for (std::size_t i = 0; i < k; ++i)
      steps[i] = pilot[i] > 0
                     ? std::clamp(std::sqrt(2 * step_rise / pilot[i]), least_step, greatest_step)
                     : greatest_step;
  }
  const std::vector<double> c = centre(steps);
  const double f0 = at(c, 0, 0, 0, 0);
  // Eigen's matrices are indexed by its signed Index; the steps and the
  // result by position.
  const auto n = static_cast<Eigen::Index>(k);
  const auto at_index = [](Eigen::Index i) { return static_cast<std::size_t>(i); };
  Eigen::MatrixXd hessian(n, n);
  for (Eigen::Index i = 0; i < n; ++i) {
    const std::size_t si = at_index(i);
    hessian(i, i) = diagonal(steps, c, f0, si);
    for (Eigen::Index j = 0; j < i; ++j) {
      const std::size_t sj = at_index(j);
      const double hi = steps[si], hj = steps[sj];
      const double mixed = (at(c, si, hi, sj, hj) - at(c, si, hi, sj, -hj) -
                            at(c, si, -hi, sj, hj) + at(c, si, -hi, sj, -hj)) /
                           (4 * hi * hj);
      hessian(i, j) = hessian(j, i) = mixed;
    }
  }

  Curvature result;
  result.hessian.assign(hessian.data(), hessian.data() + k * k);
  result.covariance.assign(k * k, 0.0);
  result.fixed.assign(k, false);
  if (!numbers) return result;  // a misfit that is no number about the best: nothing known

  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(hessian);
  if (solver.info() != Eigen::Success) return result;
  const Eigen::VectorXd& lambda = solver.eigenvalues();
  const Eigen::MatrixXd& vectors = solver.eigenvectors();
  Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(n, n);
  for (Eigen::Index m = 0; m < n; ++m) {
    if (lambda(m) > flat_curvature)
      covariance += vectors.col(m) * vectors.col(m).transpose() / lambda(m);
  }
  for (Eigen::Index i = 0; i < n; ++i) {
    double share = 0;
    for (Eigen::Index m = 0; m < n; ++m)
      if (!(lambda(m) > flat_curvature)) share += vectors(i, m) * vectors(i, m);
    result.fixed[at_index(i)] = share <= flat_share;
  }
  for (Eigen::Index i = 0; i < n; ++i)
    for (Eigen::Index j = 0; j < n; ++j)
      if (result.fixed[at_index(i)] && result.fixed[at_index(j)])
        result.covariance[at_index(i) * k + at_index(j)] = covariance(i, j);
  return result;
}

double correlation(std::span<const double> covariance, std::size_t k, std::size_t i,
                   std::size_t j) {
  return covariance[i * k + j] / std::sqrt(covariance[i * k + i] * covariance[j * k + j]);
}

}  // namespace well::study
