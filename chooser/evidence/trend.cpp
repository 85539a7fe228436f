/*
 * Fits polynomial surfaces of rising order to z by least squares and decides whether one of them
 * is a regional trend. The centred, scaled coordinates go through design and fit, and f_test
 * compares each result with the last order kept. Every fit stays in one vector indexed by order,
 * starting with the plain mean at index 0, so a chosen order leads straight to its residuals and
 * R^2. Significance picks the order, and a separate share of variance then decides the yes or no.
 */
#include "chooser/evidence/trend.h"

#include <Eigen/Dense>
#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
#include <limits>

#include "chooser/evidence/thresholds.h"
#include "chooser/evidence/wording.h"
#include "spatial/frame.h"
#include "text/number_text.h"

namespace chooser::evidence {

using spatial::frame_of;
using spatial::Point;
using spatial::Points;

namespace {

// Coefficients in a full surface of the order: 3 for order 1, 6 for order 2, 10 for order 3.
constexpr int terms_of(int order) {
  return (order + 1) * (order + 2) / 2;
}

// The monomials u^a v^b, a + b <= order, of centred and scaled coordinates.
Eigen::MatrixXd design(const std::vector<double>& u, const std::vector<double>& v, int order) {
  const Eigen::Index n = static_cast<Eigen::Index>(u.size());
  Eigen::MatrixXd a(n, terms_of(order));
  for (Eigen::Index i = 0; i < n; ++i) {
    Eigen::Index column = 0;
    for (int degree = 0; degree <= order; ++degree) {
      // Columns run degree by degree, for order 2 as 1, u, v, u^2, uv, v^2, so a lower order's
      // columns open a higher one's and the models are nested as f_test needs.
      for (int b = 0; b <= degree; ++b) {
        a(i, column++) = std::pow(u[static_cast<std::size_t>(i)], degree - b) *
                         std::pow(v[static_cast<std::size_t>(i)], b);
      }
    }
  }
  return a;
}

struct Fit {
  Eigen::VectorXd residuals;
  double rss = 0;
  Eigen::Index rank = 0;
};

Fit fit(const Eigen::MatrixXd& a, const Eigen::VectorXd& z) {
  // Column pivoting reveals the rank: points along y = 0 make the v column zero, so order 1 has
  // rank 2, not 3. The F-test counts its degrees of freedom by this rank, not by terms_of.
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(a);
  Fit f;
  f.residuals = z - a * qr.solve(z);
  f.rss = f.residuals.squaredNorm();
  f.rank = qr.rank();
  return f;
}

// The upper tail of the F distribution of the extra sum of squares of a
// larger model against a smaller one nested in it.
double f_test(const Fit& smaller, const Fit& larger, std::size_t n) {
  // With n = 23, ranks 1 and 3 and rss falling from 100 to 40, df1 = 2, df2 = 20 and F = (60 / 2)
  // / (40 / 20) = 15.
  const double df1 = static_cast<double>(larger.rank - smaller.rank);
  const double df2 = static_cast<double>(n) - static_cast<double>(larger.rank);
  // A larger model that adds no independent column, or leaves no spare points, counts as not
  // significant.
  if (df1 <= 0 || df2 <= 0) return 1.0;
  if (larger.rss <= 0.0) return smaller.rss > 0.0 ? 0.0 : 1.0;
  const double f = ((smaller.rss - larger.rss) / df1) / (larger.rss / df2);
  // A NaN, as from overflowed sums of squares, gives p = 1, while an infinite F gives p = 0.
  if (!(f > 0.0) || !std::isfinite(f)) return f > 0.0 ? 0.0 : 1.0;
  const boost::math::fisher_f_distribution<double> distribution(df1, df2);
  return boost::math::cdf(boost::math::complement(distribution, f));
}

}  // namespace

TrendEvidence trend_evidence(const Points& given) {
  // Its fits give values alone, the same in the frame.
  const Points points = frame_of(given).to_frame(given);
  const TrendRules rules;
  TrendEvidence out;
  // Orders that are not tried keep NaN.
  out.r_squared.fill(std::numeric_limits<double>::quiet_NaN());
  out.p_value.fill(std::numeric_limits<double>::quiet_NaN());
  const std::size_t n = points.size();
  Evidence& e = out.evidence;
  e.statistic = "variance explained by the trend surface (R^2)";
  e.threshold = rules.min_r_squared;

  // Coordinates centred on their means and scaled by the larger standard
  // deviation, so that the cubic terms stay near 1 in size.
  double xm = 0, ym = 0, zm = 0;
  for (const Point& p : points) xm += p.x, ym += p.y, zm += p.z;
  if (n > 0)
    xm /= static_cast<double>(n), ym /= static_cast<double>(n), zm /= static_cast<double>(n);
  double sx = 0, sy = 0;
  for (const Point& p : points) sx += (p.x - xm) * (p.x - xm), sy += (p.y - ym) * (p.y - ym);
  double scale = std::sqrt(std::max(sx, sy) / std::max<double>(1.0, static_cast<double>(n)));
  // Points all at one place give 0 and huge coordinates overflow; a scale of 1 avoids dividing by
  // either.
  if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
  std::vector<double> u(n), v(n);
  Eigen::VectorXd z(static_cast<Eigen::Index>(n));
  for (std::size_t i = 0; i < n; ++i) {
    u[i] = (points[i].x - xm) / scale;
    v[i] = (points[i].y - ym) / scale;
    z(static_cast<Eigen::Index>(i)) = points[i].z - zm;
  }

  std::vector<Fit> fits;
  fits.push_back({z, z.squaredNorm(), n > 0 ? 1 : 0});
  const double total = fits[0].rss;
  out.r_squared[0] = 0.0;
  int chosen = 0;
  for (int order = 1; order <= rules.max_order; ++order) {
    // At least one point more than coefficients is required, so order 1 needs 4 points.
    if (static_cast<std::size_t>(terms_of(order)) >= n) break;
    fits.push_back(fit(design(u, v, order), z));
    const Fit& f = fits.back();
    out.r_squared[static_cast<std::size_t>(order)] = total > 0.0 ? 1.0 - f.rss / total : 0.0;
    // The comparison is with the order kept, not the one just below: if order 1 fails, order 2 is
    // tested against the mean, and can still enter.
    const double p = f_test(fits[static_cast<std::size_t>(chosen)], f, n);
    out.p_value[static_cast<std::size_t>(order)] = p;
    if (p < rules.alpha) chosen = order;
  }
  out.order = chosen;
  out.variance_explained = out.r_squared[static_cast<std::size_t>(chosen)];
  // The chosen surface is removed even when it explains too little for a yes.
  const Eigen::VectorXd& residuals = fits[static_cast<std::size_t>(chosen)].residuals;
  out.residuals.assign(residuals.data(), residuals.data() + residuals.size());

  e.value = out.variance_explained;
  e.answer = chosen > 0 && e.value >= rules.min_r_squared;
  // Indexed by the chosen order, so a max_order above 3 needs more names here.
  static constexpr const char* names[] = {"no", "a linear", "a quadratic", "a cubic"};
  const std::string surface = std::string(names[chosen]) + " surface";
  e.summary = "Trend: " +
              (chosen > 0 ? surface + " explains " + percent(e.value) + " of the variance"
                          : std::string("no surface of order 1 to 3 is significant")) +
              "\n(yes from " + percent(rules.min_r_squared) +
              ", each order kept at F-test p < 0.01).";
  std::string orders;
  for (int order = 1; order < static_cast<int>(fits.size()); ++order) {
    const auto k = static_cast<std::size_t>(order);
    orders += " Order " + std::to_string(order) + ": R^2 " + percent(out.r_squared[k]) +
              ", p = " + text::rounded_text(out.p_value[k], 2) + ".";
  }
  e.detail =
      "Regional trend: polynomial trend surfaces of order 1 to 3 fitted by least squares; each "
      "order is "
      "kept when its F-test against the order kept before it gives p < 0.01 (the analysis of "
      "variance of nested trend surfaces, Davis 2002)." +
      orders +
      " Chosen: " + (chosen > 0 ? "order " + std::to_string(chosen) : std::string("none")) +
      ", explaining " + percent(e.value) +
      " of the variance. The data have a regional trend when the chosen surface explains at "
      "least " +
      percent(rules.min_r_squared) +
      " of the variance (with many points a faint surface is "
      "significant without being regional). Answer: " +
      (e.answer ? "yes" : "no") + ".";
  return out;
}

}  // namespace chooser::evidence
