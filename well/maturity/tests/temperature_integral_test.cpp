// The forms of exp(x) E2(x) in the temperature integral against Boost.Math's
// exponential integral.
#include "well/maturity/temperature_integral.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/expint.hpp>
#include <cmath>
#include <limits>

#include "well/maturity/lanes.h"

namespace well {
namespace {

double exact_scaled_e2_reference(double x) {
  return std::exp(x) * boost::math::expint(2, x);
}

TEST(TemperatureIntegral, LargeFormIsWithinItsBoundOfE2) {
  // E / R T of the reactions over the temperatures of basins and beyond,
  // up to where exp(x) overflows.
  for (int k = 0; k <= 7000; ++k) {
    const double x = large_e2_min_x * std::pow(35.0, k / 7000.0);  // to 700
    ASSERT_NEAR(large_scaled_e2(x) / exact_scaled_e2_reference(x), 1.0, large_e2_relative_error)
        << x;
  }
  const Lanes x{20.0, 57.3, 131.0, 600.0};
  const Lanes four = large_scaled_e2(x);
  for (std::size_t j = 0; j < lane_count; ++j) EXPECT_EQ(four[j], large_scaled_e2(x[j]));
}

TEST(TemperatureIntegral, LargeFormWithinItsBoundWhereExpOverflows) {
  // Beyond x = 700, where exact_scaled_e2 takes the fit, to 1e4, against
  // exp(x) E2(x) in long double, whose exponent reaches e^11356 where it
  // has 64 or 113 bits. Past 1e4 the fit's relative error falls as (p1 -
  // q1 + 2) / x = 3.2e-7 / x, its difference from the first terms of the
  // asymptotic series exp(x) E2(x) ~ (1 - 2 / x + 6 / x^2 ...) / x (M.
  // Abramowitz and I. A. Stegun 1964, eq. 5.1.51).
  if (std::numeric_limits<long double>::max_exponent10 < 4400) {
    GTEST_SKIP() << "long double does not reach exp(1e4)";
  }
  for (int k = 0; k <= 2000; ++k) {
    const double x = 700.0 * std::pow(1e4 / 700.0, k / 2000.0);
    const long double wide = x;
    const long double exact = std::exp(wide) * boost::math::expint(2, wide);
    ASSERT_NEAR(static_cast<double>(large_scaled_e2(x) / exact), 1.0, large_e2_relative_error) << x;
  }
}

TEST(TemperatureIntegral, ExactFormOverEveryArgument) {
  // From where the fit hands over down to 0 and up past where exp(x)
  // overflows; at or below 0 (no temperature has it) a number, not an
  // exception.
  for (int k = 0; k <= 4000; ++k) {
    const double x = 1e-3 * std::pow(1e6, k / 4000.0);  // 1e-3 to 1e3
    const double expected = x > 700.0 ? large_scaled_e2(x) : exact_scaled_e2_reference(x);
    ASSERT_NEAR(exact_scaled_e2(x) / expected, 1.0, 4e-16) << x;
  }
  EXPECT_EQ(exact_scaled_e2(-5.0), large_scaled_e2(-5.0));
  EXPECT_EQ(exact_scaled_e2(0.0), large_scaled_e2(0.0));
}

}  // namespace
}  // namespace well
