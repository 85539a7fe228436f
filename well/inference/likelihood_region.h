// Joint confidence regions from a likelihood: how far the negative log
// likelihood may rise above its least and stay within the region of a
// probability.
#pragma once

namespace well::inference {

// The probability of lying within one standard deviation of a normal
// mean, erf(1 / sqrt 2): the "68 %" region.
inline constexpr double one_sigma_probability = 0.6826894921370859;

// The rise of the negative log-likelihood above its least (a misfit
// sum (r / sigma)^2 / 2) that bounds the joint confidence region of
// `parameters` parameters with the probability: half the quantile of the
// chi-square distribution of that many degrees of freedom, as the region
// Delta chi^2 <= quantile (Avni 1976, ApJ 210, 642; Press et al.,
// Numerical Recipes 3rd ed., 2007, section 15.6.5 and its table of
// Delta chi^2: 1.00 and 3.84 for one parameter at 68.3 % and 95 %, 2.30
// and 5.99 for two). Boost.Math's chi-squared quantile. NaN for fewer
// than one parameter or a probability outside (0, 1).
double likelihood_region_rise(int parameters, double probability);

}  // namespace well::inference
