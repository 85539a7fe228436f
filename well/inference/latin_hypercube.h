// Designs of samples in the unit cube, from which quantile() makes the
// parameter sets: independent Monte Carlo draws, and Latin hypercubes. Both
// are row-major: the number of sample i in dimension d is at i * dims + d,
// strictly between 0 and 1. Both depend on (n, dims, seed) alone, and a
// shard of rows [begin, end) is the same numbers as those rows of the whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace well::inference {

// Rows begin..end of an independent design: row i holds the first dims
// draws of random_stream(seed, i) through open_unit. Throws
// std::invalid_argument when begin > end.
std::vector<double> monte_carlo_uniforms(std::size_t begin, std::size_t end, std::size_t dims,
                                         std::uint64_t seed);

// A Latin hypercube of n samples in dims dimensions (McKay, Beckman and
// Conover 1979, "A comparison of three methods for selecting values of input
// variables in the analysis of output from a computer code", Technometrics
// 21(2), 239-245): each of the n equal strata [k/n, (k+1)/n) of each
// dimension holds exactly one sample. Dimension d takes a random permutation
// of the strata and a uniform position within each, both from
// random_stream(seed, d, 1).
std::vector<double> latin_hypercube(std::size_t n, std::size_t dims, std::uint64_t seed);

// Rows begin..end of latin_hypercube(n, dims, seed). The permutations are
// computed whole (memory of n indices, time O(n dims)) and the shard's rows
// taken from them. Throws std::invalid_argument unless begin <= end <= n.
std::vector<double> latin_hypercube_rows(std::size_t n, std::size_t dims, std::uint64_t seed,
                                         std::size_t begin, std::size_t end);

// The point at fraction v in (0, 1) of stratum k of n: (k + v) / n, kept
// strictly inside the stratum's ends k/n and (k + 1)/n as doubles (the
// division rounds a v near 1 onto the upper end, which for k = n - 1 is 1,
// where a normal's quantile is infinite).
double stratum_point(std::size_t k, std::size_t n, double v);

}  // namespace well::inference
