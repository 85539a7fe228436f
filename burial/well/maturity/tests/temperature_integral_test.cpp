// The closed forms of exp(x) E2(x) in the temperature integral against
// Boost.Math's exponential integral.
#include "maturity/temperature_integral.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/expint.hpp>
#include <cmath>

#include "maturity/lanes.h"

namespace burial::well {
namespace {

double exact_scaled_e2(double x) {
  return std::exp(x) * boost::math::expint(2, x);
}

TEST(TemperatureIntegral, LargeFormIsWithinItsBoundOfE2) {
  // E / R T of the reactions over the temperatures of basins and beyond,
  // up to where exp(x) overflows.
  for (int k = 0; k <= 7000; ++k) {
    const double x = large_e2_min_x * std::pow(35.0, k / 7000.0);  // to 700
    ASSERT_NEAR(large_scaled_e2(x) / exact_scaled_e2(x), 1.0, large_e2_relative_error) << x;
  }
  const Lanes x{20.0, 57.3, 131.0, 600.0};
  const Lanes four = large_scaled_e2(x);
  for (std::size_t j = 0; j < lane_count; ++j) EXPECT_EQ(four[j], large_scaled_e2(x[j]));
}

TEST(TemperatureIntegral, SmallFormIsWithinItsPublishedError) {
  // The published error of the rational form is 2e-8 in x exp(x) E1(x) =
  // 1 - exp(x) E2(x), for x >= 1.
  for (int k = 0; k <= 4000; ++k) {
    const double x = std::pow(2.0 * large_e2_min_x, k / 4000.0);  // 1 to 40
    ASSERT_NEAR(scaled_e2(x), exact_scaled_e2(x), 2e-8) << x;
  }
}

}  // namespace
}  // namespace burial::well
