// The vectorisable exp against the C library's, on one double and on four.
#include "well/maturity/fast_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "well/maturity/lanes.h"

namespace well {
namespace {

TEST(FastExp, WithinTwoUnitsInTheLastPlaceOverItsRange) {
  constexpr double ulp = std::numeric_limits<double>::epsilon();
  // The whole range, and the arguments Easy%Ro gives: -E/RT and -exposure.
  for (int k = 0; k <= 103430; ++k) {
    const double x = -708.0 + 0.0137 * k;
    const double expected = std::exp(x);
    ASSERT_LE(std::fabs(fast_exp(x) - expected), 2.0 * ulp * expected) << x;
  }
  for (const double x : {0.0, -0.0, 1e-300, -1e-17, 1e-17, -0.5 * std::log(2.0), -37.0, -133.7}) {
    EXPECT_LE(std::fabs(fast_exp(x) - std::exp(x)), 2.0 * ulp * std::exp(x)) << x;
  }
}

TEST(FastExp, ShortOneWithinItsBoundOverTheExposures) {
  // The bound of interpolation at eight Chebyshev nodes of [-a, a], a = ln
  // 2 / 2, recomputed: a^8 / (2^7 8!) e^a over e^-a; and the arguments of
  // the reacted fractions, -37..0, and of %Ro.
  const double a = 0.5 * std::log(2.0);
  EXPECT_LE(std::pow(a, 8) / (128.0 * 40320.0) * std::exp(2.0 * a), fast_exp_short_relative_error);
  for (int k = 0; k <= 370000; ++k) {
    const double x = -1e-4 * k;
    ASSERT_LE(std::fabs(fast_exp_short_in_range(x) - std::exp(x)),
              fast_exp_short_relative_error * std::exp(x))
        << x;
  }
  for (const double x : {0.0, -1e-17, -0.5 * std::log(2.0), -133.7, -700.0, 700.0}) {
    EXPECT_LE(std::fabs(fast_exp_short_in_range(x) - std::exp(x)),
              fast_exp_short_relative_error * std::exp(x))
        << x;
  }
  // Four lanes give what one double gives, to the roundings in which the
  // two may differ where the compiler fuses multiplies and adds (on a CPU
  // with FMA; a call it folds at compile time stays unfused): the
  // reduction's rounding of n ln 2, under 6e-15 relative for these |n| <=
  // 54 (fast_exp.h), and a few units in the last place of the polynomial's
  // (1e-15). A lane mixed up or another formula differs by far more.
  const Lanes in{-0.3, -5.0, -20.0, -36.9};
  const Lanes out = fast_exp_short_in_range(in);
  for (std::size_t j = 0; j < lane_count; ++j) {
    EXPECT_NEAR(out[j], fast_exp_short_in_range(in[j]), 7e-15 * out[j]) << in[j];
  }
}

TEST(FastExp, ShortPolynomialWithinItsBoundOverItsInterval) {
  // The coefficients written in fast_exp.h over the whole of |x| <= a, a =
  // ln 2 / 2, where the reduction leaves r = x: the polynomial as the
  // program evaluates it, at 2^20 + 1 points, which find each of the
  // error's extrema (their least spacing is a (1 - cos(pi / 8)) = 0.026)
  // to far better than its second digit. The bound asserted is the header's
  // claim; the reference std::exp errs by an ulp or so (1e-16) on any C
  // library we build with, inside the 1e-12 the claim leaves over the
  // interpolation's remainder (8.0e-11) for roundings.
  const double a = 0.5 * std::log(2.0);
  constexpr int steps = 1 << 20;
  for (int k = 0; k <= steps; ++k) {
    const double x = -a + 2.0 * a * k / steps;
    ASSERT_LE(std::fabs(fast_exp_short_in_range(x) - std::exp(x)),
              fast_exp_short_relative_error * std::exp(x))
        << x;
  }
}

TEST(FastExp, LanesGiveTheSameBitsAsOneDouble) {
  for (int k = 0; k <= 422; ++k) {
    const double x = -700.0 + 3.31 * k;
    const Lanes in{x, -x, 0.5 * x, x - 1.0};
    const Lanes out = fast_exp(in);
    for (std::size_t j = 0; j < lane_count; ++j) EXPECT_EQ(out[j], fast_exp(in[j])) << in[j];
  }
}

TEST(FastExp, LimitsAndNotANumber) {
  EXPECT_TRUE(std::isnan(fast_exp(std::nan(""))));
  // Arguments beyond the range give the value at its end.
  EXPECT_EQ(fast_exp(-1e300), fast_exp(-708.0));
  EXPECT_EQ(fast_exp(1e300), fast_exp(709.0));
  EXPECT_TRUE(std::isfinite(fast_exp(1e300)));
}

}  // namespace
}  // namespace well
