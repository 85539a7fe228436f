/*
 * Thins a sampler chain evenly and copies out the chosen positions, with indices that count from
 * the first state after the burn-in.
 */
#include "well/study/kept_draws.h"

namespace well::study {

std::vector<std::size_t> even_picks(std::size_t total, std::size_t wanted) {
  // Total 10 and wanted 4 give 0, 2, 5, 7; when either is 0 the loop never divides.
  const std::size_t n = wanted < total ? wanted : total;
  std::vector<std::size_t> picks(n);
  // In whole numbers: k * total fits in 64 bits for any chain held in memory.
  for (std::size_t k = 0; k < n; ++k) picks[k] = k * total / n;
  return picks;
}

std::size_t kept_states(const inference::Chain& chain, std::size_t burn_in) {
  // Tested first because the unsigned subtraction would wrap for a burn-in longer than the chain.
  return burn_in < chain.steps ? chain.walkers * (chain.steps - burn_in) : 0;
}

std::vector<double> kept_positions(const inference::Chain& chain, std::size_t burn_in,
                                   std::span<const std::size_t> picks) {
  const std::size_t dims = chain.dims;
  const std::size_t first = burn_in * chain.walkers;
  std::vector<double> rows;
  rows.reserve(picks.size() * dims);
  for (const std::size_t pick : picks) {
    const double* x = chain.position.data() + (first + pick) * dims;
    rows.insert(rows.end(), x, x + dims);
  }
  return rows;
}

}  // namespace well::study
