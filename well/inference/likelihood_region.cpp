/*
 * Halves Boost.Math's chi-squared quantile, after a guard whose negated range test also turns away
 * a NaN probability, so that Boost sees only arguments within its domain.
 */
#include "well/inference/likelihood_region.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <limits>

namespace well::inference {

double likelihood_region_rise(int parameters, double probability) {
  if (parameters < 1 || !(probability > 0 && probability < 1))
    return std::numeric_limits<double>::quiet_NaN();
  const boost::math::chi_squared_distribution<double> chi_square(parameters);
  return 0.5 * boost::math::quantile(chi_square, probability);
}

}  // namespace well::inference
