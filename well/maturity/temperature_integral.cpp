#include "well/maturity/temperature_integral.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/expint.hpp>
#include <cmath>

namespace well {

namespace {

// No exceptions from Boost.Math: out-of-range arguments never reach it
// (below), and a value out of range would come back as a not-a-number or
// an infinity rather than end the program.
using quiet = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

}  // namespace

double exact_scaled_e2(double x) {
  constexpr double overflow_x = 700.0;
  // x <= 0 (a temperature at or below absolute zero) and a not-a-number
  // take the fit as well.
  if (!(x > 0.0) || x > overflow_x) return large_scaled_e2(x);
  return std::exp(x) * boost::math::expint(2, x, quiet());
}

}  // namespace well
