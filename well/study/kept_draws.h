// The draws a posterior's pictures are made of: the chain's kept states
// (the steps after the burn-in, walker by walker within a step), and an
// even, deterministic thinning of them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "well/inference/ensemble_sampler.h"

namespace well::study {

// `wanted` of the indices 0 .. total - 1, spread evenly: the k-th (from 0)
// is floor(k total / wanted); all of them, in order, when wanted >= total.
std::vector<std::size_t> even_picks(std::size_t total, std::size_t wanted);

// The states from step `burn_in` on: walkers x (steps - burn_in).
std::size_t kept_states(const inference::Chain& chain, std::size_t burn_in);

// The positions of kept states `picks` (indices among the kept states),
// row after row (picks.size() x dims).
std::vector<double> kept_positions(const inference::Chain& chain, std::size_t burn_in,
                                   std::span<const std::size_t> picks);

}  // namespace well::study
