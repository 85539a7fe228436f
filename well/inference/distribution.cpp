/*
 * Answers what is asked of a parameter's distribution: quantiles, log densities, ends, mean, sd,
 * and whether it fits the parameter's range. Fixed and Discrete are worked out by hand; the
 * continuous kinds go to Boost.Math through boost_form, except for the log densities of the normal
 * and lognormal. quantile, log_density and check_support all build on lowest and highest.
 * Parameters are taken as already valid: Discrete values ascending and not empty, with weights
 * summing to 1, and a Pert's high above its low.
 */
#include "well/inference/distribution.h"

#include <algorithm>
#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/triangular.hpp>
#include <boost/math/distributions/uniform.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

#include "text/number_text.h"
#include "well/inference/distribution_text.h"

namespace well::inference {

namespace {

namespace bm = boost::math;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The decay strips the const and the reference that decltype(d) carries in the visitors; without
// it no kind would match.
template <class Kind, class T>
constexpr bool is = std::is_same_v<std::decay_t<T>, Kind>;

// The Boost.Math distribution of a continuous kind. Vose's Beta-PERT
// (distribution.h) is Beta(alpha, beta) on [0, 1], scaled to [low, high].
bm::uniform_distribution<> boost_form(const Uniform& d) {
  return {d.low, d.high};
}
bm::normal_distribution<> boost_form(const Normal& d) {
  return {d.mean, d.sd};
}
// Boost wants the mean of the log, which is the log of the median because exp keeps order.
bm::lognormal_distribution<> boost_form(const LogNormal& d) {
  return {std::log(d.median), d.sigma_ln};
}
bm::triangular_distribution<> boost_form(const Triangular& d) {
  return {d.low, d.mode, d.high};
}
bm::beta_distribution<> boost_form(const Pert& d) {
  // The weight of the mode against the two ends. For low 0, mode 2, high 10 the shapes are 1 + 0.8
  // = 1.8 and 1 + 3.2 = 4.2, so the mean is 10 * 1.8 / 6 = 3, the same as (0 + 4 * 2 + 10) / 6.
  constexpr double lambda = 4;
  const double range = d.high - d.low;
  return {1 + lambda * (d.mode - d.low) / range, 1 + lambda * (d.high - d.mode) / range};
}

// The log of the normal density, written out (Gauss; e.g. Johnson, Kotz and
// Balakrishnan 1994, "Continuous Univariate Distributions" vol. 1, eq.
// 13.1) rather than the log of Boost's density: that underflows to 0 beyond
// about 38 sd, whereas a sampler of posteriors needs the finite log there
// to find its way back.
double log_normal_density(double z, double scale) {
  constexpr double half_log_two_pi = 0.91893853320467274178;  // ln(2 pi) / 2
  return -0.5 * z * z - std::log(scale) - half_log_two_pi;
}

}  // namespace

double quantile(const Distribution& distribution, double p) {
  // Written as a negation so that a NaN p, which fails both comparisons, is caught too.
  if (!(p >= 0 && p <= 1)) return nan;
  // The ends are answered here because Boost raises an overflow error for the infinite quantiles
  // of a normal.
  if (p == 0) return lowest(distribution);
  if (p == 1) return highest(distribution);
  return std::visit(
      [p](const auto& d) -> double {
        if constexpr (is<Fixed, decltype(d)>) {
          return d.value;
        } else if constexpr (is<Discrete, decltype(d)>) {
          // Walks up the values until the summed weight reaches p. With weights 0.2, 0.5, 0.3 and
          // p = 0.6 the sums run 0.2, 0.7, so the second value is returned; p = 0.2 still gives
          // the first.
          double cumulative = 0;
          for (std::size_t i = 0; i < d.values.size(); ++i) {
            cumulative += d.weights[i];
            if (cumulative >= p) return d.values[i];
          }
          return d.values.back();  // weights summing to a hair below 1
        } else if constexpr (is<Pert, decltype(d)>) {
          // Kept within the ends, which the rounding of the scaling can pass.
          return std::clamp(d.low + (d.high - d.low) * bm::quantile(boost_form(d), p), d.low,
                            d.high);
        } else {
          return bm::quantile(boost_form(d), p);
        }
      },
      distribution);
}

double log_density(const Distribution& distribution, double x) {
  // Tested first, because a NaN would pass both comparisons of the support check below.
  if (std::isnan(x)) return nan;
  if (x < lowest(distribution) || x > highest(distribution)) return -infinity;
  return std::visit(
      [x](const auto& d) -> double {
        if constexpr (is<Fixed, decltype(d)>) {
          // A point mass of 1, so the log is 0. For Fixed and Discrete the result is the log of a
          // probability, not of a density per unit of x.
          return x == d.value ? 0.0 : -infinity;
        } else if constexpr (is<Discrete, decltype(d)>) {
          // The binary search relies on ascending values, and x must equal one of them exactly; a
          // number between two values has no probability.
          const auto at = std::lower_bound(d.values.begin(), d.values.end(), x);
          if (at == d.values.end() || *at != x) return -infinity;
          return std::log(d.weights[static_cast<std::size_t>(at - d.values.begin())]);
        } else if constexpr (is<Normal, decltype(d)>) {
          if (std::isinf(x)) return -infinity;
          return log_normal_density((x - d.mean) / d.sd, d.sd);
        } else if constexpr (is<LogNormal, decltype(d)>) {
          // The density of X = exp(Y), Y normal: f_Y(ln x) / x.
          if (x <= 0 || std::isinf(x)) return -infinity;
          // x is positive and finite by now. At 0 the density's log and log_x would both be minus
          // infinity, and their difference a NaN.
          const double log_x = std::log(x);
          return log_normal_density((log_x - std::log(d.median)) / d.sigma_ln, d.sigma_ln) - log_x;
        } else if constexpr (is<Pert, decltype(d)>) {
          const double range = d.high - d.low;
          // The clamp absorbs rounding that could push unit just outside [0, 1], where Boost's
          // beta density refuses its argument. Stretching the unit interval by range divides the
          // density by range, hence the subtracted log.
          const double unit = std::clamp((x - d.low) / range, 0.0, 1.0);
          return std::log(bm::pdf(boost_form(d), unit)) - std::log(range);
        } else {
          return std::log(bm::pdf(boost_form(d), x));
        }
      },
      distribution);
}

bool continuous(const Distribution& distribution) {
  return !std::holds_alternative<Discrete>(distribution) &&
         !std::holds_alternative<Fixed>(distribution);
}

// The lower end of the support, and so the quantile at p = 0. A lognormal's 0 is a limit it never
// takes: log_density gives minus infinity there.
double lowest(const Distribution& distribution) {
  return std::visit(
      [](const auto& d) -> double {
        if constexpr (is<Fixed, decltype(d)>) {
          return d.value;
        } else if constexpr (is<Discrete, decltype(d)>) {
          return d.values.front();
        } else if constexpr (is<Normal, decltype(d)>) {
          return -infinity;
        } else if constexpr (is<LogNormal, decltype(d)>) {
          return 0;
        } else {
          return d.low;
        }
      },
      distribution);
}

double highest(const Distribution& distribution) {
  return std::visit(
      [](const auto& d) -> double {
        if constexpr (is<Fixed, decltype(d)>) {
          return d.value;
        } else if constexpr (is<Discrete, decltype(d)>) {
          return d.values.back();
        } else if constexpr (is<Normal, decltype(d)> || is<LogNormal, decltype(d)>) {
          return infinity;
        } else {
          return d.high;
        }
      },
      distribution);
}

double mean(const Distribution& distribution) {
  return std::visit(
      [](const auto& d) -> double {
        if constexpr (is<Fixed, decltype(d)>) {
          return d.value;
        } else if constexpr (is<Discrete, decltype(d)>) {
          // The sum is not divided by the total weight, so the weights must already add up to 1.
          double sum = 0;
          for (std::size_t i = 0; i < d.values.size(); ++i) sum += d.weights[i] * d.values[i];
          return sum;
        } else if constexpr (is<Pert, decltype(d)>) {
          return d.low + (d.high - d.low) * bm::mean(boost_form(d));
        } else {
          // For a lognormal this is above the median: median 100 with sigma_ln 0.5 gives 100 *
          // exp(0.125), about 113.3.
          return bm::mean(boost_form(d));
        }
      },
      distribution);
}

double sd(const Distribution& distribution) {
  return std::visit(
      [](const auto& d) -> double {
        if constexpr (is<Fixed, decltype(d)>) {
          return 0;
        } else if constexpr (is<Discrete, decltype(d)>) {
          const double centre = mean(d);
          double sum = 0;
          for (std::size_t i = 0; i < d.values.size(); ++i) {
            sum += d.weights[i] * (d.values[i] - centre) * (d.values[i] - centre);
          }
          return std::sqrt(sum);
        } else if constexpr (is<Pert, decltype(d)>) {
          // Only the width scales the spread; the shift by low leaves it alone.
          return (d.high - d.low) * bm::standard_deviation(boost_form(d));
        } else {
          return bm::standard_deviation(boost_form(d));
        }
      },
      distribution);
}

std::optional<std::string> check_support(const Distribution& distribution, double low,
                                         double high) {
  // The range a draw can take: the support, or for a normal or a lognormal
  // its points tail_sds standard deviations out.
  double from = lowest(distribution);
  double to = highest(distribution);
  std::string reach = "reaches";
  // Taken as it stands, a normal's infinite support would fail any finite bound, so it is cut at
  // tail_sds.
  if (const auto* normal = std::get_if<Normal>(&distribution)) {
    from = normal->mean - tail_sds * normal->sd;
    to = normal->mean + tail_sds * normal->sd;
    reach = "reaches within " + text::shortest_text(tail_sds) + " sd of its mean";
  } else if (const auto* lognormal = std::get_if<LogNormal>(&distribution)) {
    // The steps are taken in the log, so they multiply or divide the median. The lower point
    // therefore stays above 0, and a parameter bounded below by 0 accepts any lognormal on that
    // side.
    from = lognormal->median * std::exp(-tail_sds * lognormal->sigma_ln);
    to = lognormal->median * std::exp(tail_sds * lognormal->sigma_ln);
    reach = "reaches within " + text::shortest_text(tail_sds) + " sd of its log";
  }
  const bool tails = std::holds_alternative<Normal>(distribution) ||
                     std::holds_alternative<LogNormal>(distribution);
  const auto fault = [&](double point, const char* side, double bound) {
    std::string message = distribution_text(distribution) + " " + reach + " " +
                          text::rounded_text(point) + ", " + side + " " +
                          text::shortest_text(bound) + " of the parameter";
    if (tails) message += ": give a smaller sd, or a bounded form (uniform, triangular, pert)";
    return message;
  };
  // Touching a bound is allowed. When both sides fall outside, only the lower one is reported.
  if (from < low) return fault(from, "below the least value", low);
  if (to > high) return fault(to, "above the greatest value", high);
  return std::nullopt;
}

// Needs low <= high, as std::clamp does. check_support looks no further than tail_sds, so a p far
// enough in a tail, or p = 0 of a normal, can still land outside; it is moved to the nearer bound.
// A NaN from an invalid p passes through unchanged.
double quantile_within(const Distribution& distribution, double p, double low, double high) {
  return std::clamp(quantile(distribution, p), low, high);
}

}  // namespace well::inference
