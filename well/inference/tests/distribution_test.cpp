/*
 * Checks quantiles, log densities, moments, supports and bounds of the input distributions. Most
 * cases are rows of a table that write the distribution as text, so parsed() puts the parser on
 * the path of each of them; a few build the struct directly. Expected values come from closed
 * forms worked out in the row itself, and one test compares with a Python script instead, skipping
 * when the script gives no result. The last test covers the check of a distribution against a
 * parameter's bounds and the draws held within them.
 */
#include "well/inference/distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "well/inference/distribution_text.h"
#include "well/model/tests/python_reference.h"

namespace well::inference {
namespace {

// Stands both for an end of an unbounded support and for a bound that a parameter does not have.
constexpr double inf = std::numeric_limits<double>::infinity();
// The standard normal's 0.9 and 0.975 quantiles to a double's precision
// (the printed tables give 1.2815516 and 1.9599640).
constexpr double z90 = 1.2815515655446004;
constexpr double z975 = 1.959963984540054;
// The constant of the normal's log density, -log(sd) - log_sqrt_two_pi - z^2 / 2, kept apart so
// that the rows below can state that formula term by term.
const double log_sqrt_two_pi = 0.5 * std::log(2 * std::numbers::pi);

// ADD_FAILURE records the parser's message but does not return, so on a fault std::get then throws
// std::bad_variant_access and the test ends there, with the reason already printed.
Distribution parsed(const char* text) {
  auto result = parse_distribution(text);
  if (auto* fault = std::get_if<std::string>(&result)) ADD_FAILURE() << *fault;
  return std::get<Distribution>(result);
}

// Equal to within a relative error of 1e-12 (absolute near 0).
void expect_close(double got, double want, const std::string& what) {
  // An infinite value needs exact equality: the difference of two equal infinities is NaN, which
  // no tolerance accepts.
  if (std::isinf(want)) {
    EXPECT_EQ(got, want) << what;
  } else {
    // For a wanted 800 the tolerance is 8e-10; for a wanted 0.01 it stays at 1e-12, since the
    // factor is never below 1.
    EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::abs(want))) << what;
  }
}

// The triangular row at p = 0.4 sits on the joint of the two branches, where both give the mode:
// sqrt(0.4 * 2000 * 800) = 800 and 2000 - sqrt(0.6 * 2000 * 1200) = 800. The lognormal row with s
// = 1000 overflows because its exponent is about 3090, while exp leaves the range of a double just
// above 709.
TEST(Distribution, QuantilesAgainstClosedFormsAndPublishedValues) {
  // Triangular(0, 800, 2000): F(mode) = 0.4; below it x = sqrt(p 2000 800),
  // above it x = 2000 - sqrt((1 - p) 2000 1200).
  // Pert(0, 0, 1) is Beta(1, 5), F = 1 - (1 - x)^5; pert(0, 1, 1) is
  // Beta(5, 1), F = x^5; pert(0, 0.5, 1) is Beta(3, 3), symmetric.
  const struct {
    const char* text;
    double p;
    double x;
  } cases[] = {
      {"normal(0,1)", 0.9, z90},
      {"normal(0,1)", 0.1, -z90},
      {"normal(0,1)", 0.975, z975},
      {"normal(0,1)", 0.5, 0},
      {"normal(60,5)", 0.9, 60 + 5 * z90},
      {"lognormal(100,0.5)", 0.5, 100},
      {"lognormal(100,0.5)", 0.975, 100 * std::exp(0.5 * z975)},
      {"lognormal(100,0.5)", 0.1, 100 * std::exp(-0.5 * z90)},
      {"lognormal(100,1000)", 0.999, inf},  // beyond a double
      {"uniform(2,8)", 0.25, 3.5},
      {"triangular(0,800,2000)", 0.01, std::sqrt(0.01 * 2000 * 800)},
      {"triangular(0,800,2000)", 0.4, 800},
      {"triangular(0,800,2000)", 0.7, 2000 - std::sqrt(0.3 * 2000 * 1200)},
      {"triangular(0,0,2000)", 0.19, 2000 - std::sqrt(0.81 * 2000 * 2000)},
      {"pert(0,0,1)", 0.3, 1 - std::pow(0.7, 0.2)},
      {"pert(0,1,1)", 0.3, std::pow(0.3, 0.2)},
      {"pert(10,10,20)", 0.9, 10 + 10 * (1 - std::pow(0.1, 0.2))},
      {"pert(-3,1,5)", 0.5, 1},
      {"fixed(3)", 0.7, 3},
      // Discrete: the smallest value whose cumulative weight reaches p.
      {"discrete(1:0.25,2:0.25,3:0.5)", 0.1, 1},
      {"discrete(1:0.25,2:0.25,3:0.5)", 0.25, 1},
      {"discrete(1:0.25,2:0.25,3:0.5)", 0.2500001, 2},
      {"discrete(1:0.25,2:0.25,3:0.5)", 0.5, 2},
      {"discrete(1:0.25,2:0.25,3:0.5)", 0.9999999, 3},
      // The ends of [0, 1] are the ends of the support; beyond, nothing.
      {"normal(60,5)", 0, -inf},
      {"normal(60,5)", 1, inf},
      {"lognormal(100,0.5)", 0, 0},
      {"pert(-3,1,5)", 1, 5},
      {"discrete(1:0.25,2:0.25,3:0.5)", 0, 1},
      {"discrete(1:0.25,2:0.25,3:0.5)", 1, 3},
  };
  for (const auto& c : cases) {
    expect_close(quantile(parsed(c.text), c.p), c.x,
                 std::string(c.text) + " at " + std::to_string(c.p));
  }
  // A probability outside [0, 1] gives NaN, not an exception or the nearest end. NaN itself is
  // listed because it compares false with both ends, so a test for p < 0 or p > 1 alone would let
  // it through.
  for (const double p : {-0.1, 1.1, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(quantile(Normal{0, 1}, p))) << p;
  }
}

// In the second lognormal row, log x lies one s above log 100: the first -0.5 is z^2 / 2 and the
// last comes from the 1/x factor, -log x = -log 100 - 0.5. The triangular row at 400 is halfway up
// the rising side, half the peak density of 2 / 2000.
TEST(Distribution, LogDensitiesAgainstClosedForms) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* text;
    double x;
    // The natural log of the density or, for the discrete and fixed forms, of the weight at
    // exactly x; -inf where there is none.
    double log_f;
  } cases[] = {
      {"normal(60,5)", 60, -std::log(5) - log_sqrt_two_pi},
      {"normal(60,5)", 65, -0.5 - std::log(5) - log_sqrt_two_pi},
      // 50 sd out the density underflows, its log does not.
      {"normal(60,5)", 310, -1250 - std::log(5) - log_sqrt_two_pi},
      {"normal(60,5)", inf, -inf},
      {"lognormal(100,0.5)", 100, -std::log(0.5) - log_sqrt_two_pi - std::log(100)},
      {"lognormal(100,0.5)", 100 * std::exp(0.5),
       -0.5 - std::log(0.5) - log_sqrt_two_pi - std::log(100) - 0.5},
      {"lognormal(100,0.5)", 0, -inf},
      {"lognormal(100,0.5)", -1, -inf},
      {"uniform(2,8)", 2, -std::log(6)},
      {"uniform(2,8)", 8, -std::log(6)},
      {"uniform(2,8)", 1.999, -inf},
      {"triangular(0,800,2000)", 400, std::log(2 * 400 / (2000.0 * 800))},
      {"triangular(0,800,2000)", 800, std::log(2 / 2000.0)},
      {"triangular(0,800,2000)", 1700, std::log(2 * 300 / (2000.0 * 1200))},
      {"triangular(0,800,2000)", 0, -inf},
      {"triangular(0,800,2000)", 2000.5, -inf},
      {"triangular(0,0,2000)", 0, std::log(2 / 2000.0)},
      // Beta(1, 5): f = 5 (1 - x)^4.
      {"pert(0,0,1)", 0.2, std::log(5 * std::pow(0.8, 4))},
      {"pert(0,0,1)", 0, std::log(5)},
      {"pert(10,10,20)", 12, std::log(5 * std::pow(0.8, 4) / 10)},
      {"pert(10,10,20)", 20, -inf},
      {"pert(10,10,20)", 9, -inf},
      {"discrete(1:0.25,2:0.75)", 2, std::log(0.75)},
      {"discrete(1:0.25,2:0.75)", 1.5, -inf},
      {"fixed(3)", 3, 0},
      {"fixed(3)", 3.0000001, -inf},
  };
  for (const auto& c : cases) {
    expect_close(log_density(parsed(c.text), c.x), c.log_f,
                 std::string(c.text) + " at " + std::to_string(c.x));
  }
  // An x that is NaN must stay NaN and not become the -inf of a point outside the support. Fixed
  // is the telling case, as a bare comparison with its value would call NaN merely unequal.
  EXPECT_TRUE(std::isnan(log_density(Normal{0, 1}, nan)));
  EXPECT_TRUE(std::isnan(log_density(Fixed{1}, nan)));
}

// For discrete(5,-1,2), values without weights count equally: the mean is 2 and the variance (9 +
// 9 + 0) / 3 = 6. Its lowest value is -1 although 5 is written first, so the ends cannot be read
// off the order of the text.
TEST(Distribution, SupportMomentsAndContinuity) {
  // Moments: uniform (a + b)/2, (b - a)/sqrt(12); lognormal m exp(s^2/2),
  // mean sqrt(exp(s^2) - 1); triangular (a + c + b)/3,
  // sqrt((a^2 + b^2 + c^2 - ab - ac - bc)/18); Beta-PERT (a + 4c + b)/6
  // (Vose 2008) with variance (mean - a)(b - mean)/7.
  const double lognormal_mean = 100 * std::exp(0.125);
  const double pert_mean = (0 + 4 * 800 + 2000) / 6.0;
  const struct {
    const char* text;
    double lowest, highest, mean, sd;
    // False for the forms that put their probability on single points.
    bool continuous;
  } cases[] = {
      {"uniform(2,8)", 2, 8, 5, 6 / std::sqrt(12), true},
      {"normal(60,5)", -inf, inf, 60, 5, true},
      {"lognormal(100,0.5)", 0, inf, lognormal_mean, lognormal_mean * std::sqrt(std::exp(0.25) - 1),
       true},
      {"triangular(0,800,2000)", 0, 2000, 2800 / 3.0,
       std::sqrt((800.0 * 800 + 2000.0 * 2000 - 800.0 * 2000) / 18), true},
      {"pert(0,800,2000)", 0, 2000, pert_mean, std::sqrt(pert_mean * (2000 - pert_mean) / 7), true},
      {"discrete(1:0.25,2:0.75)", 1, 2, 1.75, std::sqrt(0.1875), false},
      {"discrete(5,-1,2)", -1, 5, 2, std::sqrt(6), false},
      {"fixed(3)", 3, 3, 3, 0, false},
  };
  for (const auto& c : cases) {
    const Distribution d = parsed(c.text);
    EXPECT_EQ(lowest(d), c.lowest) << c.text;
    EXPECT_EQ(highest(d), c.highest) << c.text;
    expect_close(mean(d), c.mean, std::string(c.text) + " mean");
    expect_close(sd(d), c.sd, std::string(c.text) + " sd");
    EXPECT_EQ(continuous(d), c.continuous) << c.text;
  }
}

// Against distribution_reference.py, written from the papers without Boost:
// AS 241 for the normal, closed forms, and for Beta-PERT the incomplete beta
// function's series inverted by bisection (its quantile good to about 1e-13
// of the range, hence the bound 1e-10 of the range).
TEST(Distribution, AgreesWithAnIndependentImplementation) {
  const struct {
    Distribution d;
    // Each line carries three numbers, so the kinds with two parameters end in a 0. It must be
    // kept in step with d by hand, as nothing derives one from the other.
    const char* line;  // the kind and its numbers, as the script reads them
  } kinds[] = {
      {Uniform{2, 8}, "uniform 2 8 0"},
      {Normal{60, 5}, "normal 60 5 0"},
      {LogNormal{100, 0.5}, "lognormal 100 0.5 0"},
      {LogNormal{3, 2}, "lognormal 3 2 0"},
      {Triangular{0, 800, 2000}, "triangular 0 800 2000"},
      {Pert{0, 800, 2000}, "pert 0 800 2000"},
      {Pert{-1, -0.9, 0.05}, "pert -1 -0.9 0.05"},
      {Pert{0, 0, 1}, "pert 0 0 1"},
  };
  const double ps[] = {1e-6, 0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99, 1 - 1e-6};
  std::ostringstream input;
  // 17 significant digits bring a double back unchanged, so the script works at the very p and x
  // used here.
  input.precision(17);
  // Each pair of kind and p asks for two numbers, the quantile first. The log density is asked for
  // at our own quantile, so both sides evaluate it at the same x and an error in the quantile does
  // not leak into that comparison.
  for (const auto& k : kinds) {
    for (const double p : ps) {
      input << "quantile " << k.line << ' ' << p << '\n';
      input << "logpdf " << k.line << ' ' << quantile(k.d, p) << '\n';
    }
  }
  std::string why;
  const auto reference = testing::run_reference("distribution_reference.py", input.str(), &why);
  if (!reference) GTEST_SKIP() << why;
  // Fatal, because the loops below index the answers by position: 8 kinds, 9 probabilities and 2
  // answers make 144.
  ASSERT_EQ(reference->size(), std::size(kinds) * std::size(ps) * 2);
  std::size_t at = 0;
  for (const auto& k : kinds) {
    // The range serves as the scale when the upper end is finite, otherwise the sd: 6 for
    // uniform(2,8), 5 for normal(60,5).
    const double scale = std::isinf(highest(k.d)) ? sd(k.d) : highest(k.d) - lowest(k.d);
    for (const double p : ps) {
      const std::string what = std::string(k.line) + " at " + std::to_string(p);
      const double x = quantile(k.d, p);
      // Far out in a long tail |x| outgrows the sd and sets the tolerance: lognormal(3,2) at 1 -
      // 1e-6 is about 40000, against an sd of some 160.
      EXPECT_NEAR(x, (*reference)[at], 1e-10 * std::max(scale, std::abs(x))) << what;
      const double log_f = log_density(k.d, x);
      EXPECT_NEAR(log_f, (*reference)[at + 1], 1e-9 * std::max(1.0, std::abs(log_f))) << what;
      at += 2;
    }
  }
}

// Bounded forms are judged by their true ends, the normal and lognormal by 4 sd about the centre,
// since an infinite tail would fail against any finite bound on its side. For lognormal(100,0.5)
// the 4 sd are taken in the log, 100 exp(-2) = 13.53 and 100 exp(2) = 738.9, hence 13 to 739
// passes.
TEST(Distribution, SupportAgainstTheBoundsOfAParameter) {
  const struct {
    const char* text;
    double low, high;
    const char* fault;  // "" when accepted
  } cases[] = {
      {"uniform(2,8)", 0, inf, ""},
      {"uniform(2,8)", 2, 8, ""},
      {"uniform(-5,8)", 0, inf,
       "uniform(-5,8) reaches -5, below the least value 0 of the parameter"},
      {"triangular(0,800,2000)", 0, 1500,
       "triangular(0,800,2000) reaches 2000, above the greatest value 1500 of the parameter"},
      {"discrete(0.2,0.5,1.5)", 0, 1,
       "discrete(0.2,0.5,1.5) reaches 1.5, above the greatest value 1 of the parameter"},
      {"fixed(-1)", 0, inf, "fixed(-1) reaches -1, below the least value 0 of the parameter"},
      {"normal(60,5)", -inf, inf, ""},
      {"normal(60,5)", 40, 80, ""},  // exactly 4 sd either side
      {"normal(60,20)", 0, inf,
       "normal(60,20) reaches within 4 sd of its mean -20, below the least value 0 of the "
       "parameter: give a smaller sd, or a bounded form (uniform, triangular, pert)"},
      {"normal(60,5)", 0, 79,
       "normal(60,5) reaches within 4 sd of its mean 80, above the greatest value 79 of the "
       "parameter: give a smaller sd, or a bounded form (uniform, triangular, pert)"},
      {"lognormal(100,0.5)", 0, inf, ""},
      {"lognormal(100,0.5)", -5, inf, ""},
      {"lognormal(100,0.5)", 13, 739, ""},
      {"lognormal(100,0.5)", 0, 700,
       "lognormal(100,0.5) reaches within 4 sd of its log 738.906, above the greatest value "
       "700 of the parameter: give a smaller sd, or a bounded form (uniform, triangular, pert)"},
      {"lognormal(100,0.5)", 20, inf,
       "lognormal(100,0.5) reaches within 4 sd of its log 13.5335, below the least value 20 "
       "of the parameter: give a smaller sd, or a bounded form (uniform, triangular, pert)"},
  };
  for (const auto& c : cases) {
    const auto fault = check_support(parsed(c.text), c.low, c.high);
    // The whole message is compared, so its wording and the six significant digits of its numbers
    // are fixed here too.
    EXPECT_EQ(fault.value_or(""), c.fault) << c.text << " in " << c.low << " to " << c.high;
  }
  // The few draws beyond a bound are put at the bound.
  EXPECT_EQ(quantile_within(Normal{60, 5}, 1e-6, 40, 80), 40);
  // Unbounded, the draws at 1e-6 and 1 - 1e-6 would be 60 -/+ 5 * 4.753, about 36.2 and 83.8. The
  // median below already lies between the bounds and comes back as it is.
  EXPECT_EQ(quantile_within(Normal{60, 5}, 1 - 1e-6, 40, 80), 80);
  EXPECT_EQ(quantile_within(Normal{60, 5}, 0.5, 40, 80), 60);
}

}  // namespace
}  // namespace well::inference
