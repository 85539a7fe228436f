#include "well/inference/latin_hypercube.h"

#include <cmath>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "well/inference/random_stream.h"

namespace well::inference {

namespace {

// The part of random_stream that feeds a dimension of a Latin hypercube
// (Monte Carlo rows use part 0).
constexpr std::uint64_t hypercube_part = 1;

// A uniform integer in [0, range), range > 0, unbiased: the draws below
// 2^64 mod range are rejected so that the rest are a whole number of
// copies of [0, range) (as OpenBSD's arc4random_uniform; Lemire 2019, ACM
// TOMACS 29(1), article 3, section 2). Written here, not taken from
// std::uniform_int_distribution, whose draws differ between standard
// libraries: a design must be the same wherever it is made.
std::uint64_t below(RandomStream& generator, std::uint64_t range) {
  const std::uint64_t least = (0 - range) % range;
  for (;;) {
    const std::uint64_t x = generator();
    if (x >= least) return x % range;
  }
}

// Dimension d of a hypercube: the stratum of each sample and the fraction
// of its stratum where it lies, handed to take(sample, u) for every sample.
template <class Take>
void hypercube_dimension(std::size_t n, std::uint64_t seed, std::size_t d, Take&& take) {
  RandomStream generator = random_stream(seed, d, hypercube_part);
  // Fisher and Yates's shuffle (Durstenfeld 1964, CACM 7(7), 420).
  std::vector<std::size_t> stratum(n);
  std::iota(stratum.begin(), stratum.end(), std::size_t{0});
  for (std::size_t i = n; i > 1; --i) {
    std::swap(stratum[i - 1], stratum[below(generator, i)]);
  }
  for (std::size_t i = 0; i < n; ++i) take(i, stratum_point(stratum[i], n, open_unit(generator)));
}

}  // namespace

std::vector<double> monte_carlo_uniforms(std::size_t begin, std::size_t end, std::size_t dims,
                                         std::uint64_t seed) {
  if (begin > end) throw std::invalid_argument("monte_carlo_uniforms: begin after end");
  std::vector<double> out;
  out.reserve((end - begin) * dims);
  for (std::size_t i = begin; i < end; ++i) {
    RandomStream generator = random_stream(seed, i);
    for (std::size_t d = 0; d < dims; ++d) out.push_back(open_unit(generator));
  }
  return out;
}

std::vector<double> latin_hypercube(std::size_t n, std::size_t dims, std::uint64_t seed) {
  return latin_hypercube_rows(n, dims, seed, 0, n);
}

std::vector<double> latin_hypercube_rows(std::size_t n, std::size_t dims, std::uint64_t seed,
                                         std::size_t begin, std::size_t end) {
  if (begin > end || end > n) {
    throw std::invalid_argument("latin_hypercube_rows: rows " + std::to_string(begin) + " to " +
                                std::to_string(end) + " of " + std::to_string(n));
  }
  std::vector<double> out((end - begin) * dims);
  for (std::size_t d = 0; d < dims; ++d) {
    hypercube_dimension(n, seed, d, [&](std::size_t i, double u) {
      if (i >= begin && i < end) out[(i - begin) * dims + d] = u;
    });
  }
  return out;
}

double stratum_point(std::size_t k, std::size_t n, double v) {
  const double count = static_cast<double>(n);
  const double low = static_cast<double>(k) / count;
  const double high = static_cast<double>(k + 1) / count;
  const double u = (static_cast<double>(k) + v) / count;
  if (u >= high) return std::nextafter(high, 0.0);
  if (u <= low) return std::nextafter(low, 1.0);
  return u;
}

}  // namespace well::inference
