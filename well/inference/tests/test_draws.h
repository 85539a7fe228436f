// Random draws for the tests that are the same on every machine: normal
// numbers as the normal quantile of random_stream's uniform numbers
// (std::normal_distribution differs from one standard library to another).
#pragma once

#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "well/inference/random_stream.h"

namespace well::inference::testing {

inline double normal_draw(RandomStream& generator) {
  return boost::math::quantile(boost::math::normal_distribution<double>(), open_unit(generator));
}

// `chains` stationary AR(1) chains x_n = rho x_{n-1} + e_n, e_n standard
// normal, one after the other, each from its own stream.
inline std::vector<double> ar1_chains(std::size_t chains, std::size_t length, double rho,
                                      std::uint64_t seed) {
  std::vector<double> draws;
  draws.reserve(chains * length);
  for (std::size_t m = 0; m < chains; ++m) {
    RandomStream generator = random_stream(seed, m);
    double x = normal_draw(generator) / std::sqrt(1.0 - rho * rho);
    for (std::size_t n = 0; n < length; ++n) {
      draws.push_back(x);
      x = rho * x + normal_draw(generator);
    }
  }
  return draws;
}

}  // namespace well::inference::testing
