// Simulation-based calibration (Talts, Betancourt, Simpson, Vehtari and
// Gelman 2018, "Validating Bayesian inference algorithms with
// simulation-based calibration", arXiv:1804.06788): draw mu from the prior,
// data from mu, the posterior from the sampler; the rank of the true mu among
// L posterior draws is uniform on 0..L exactly when the sampler draws from
// the posterior the prior and data define.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <span>
#include <thread>
#include <vector>

#include "well/inference/ensemble_sampler.h"
#include "well/inference/tests/test_draws.h"

namespace well::inference {
namespace {

using testing::normal_draw;

// The model: mu ~ N(0, 1); K = 5 measurements y_i ~ N(mu, 1).
constexpr std::size_t measurements = 5;
// The sampler: 12 walkers started from the prior; the positions of all of
// them after 150 steps and after 250. On this target the autocorrelation
// time is some 30 steps: 150 steps leave a start from the prior behind, and
// draws 100 steps apart hardly know each other; the walkers of one step are
// independent once the ensemble has mixed (the sampler keeps the product of
// the target's densities over the walkers). L = 24 draws, ranks 0..24.
constexpr std::size_t walkers = 12;
constexpr std::size_t burn_in = 150;
constexpr std::size_t spacing = 100;
constexpr std::size_t kept_steps = 2;
constexpr std::size_t draws = walkers * kept_steps;

// The rank of the true mu of replication r among its posterior draws.
std::size_t replication_rank(std::size_t r) {
  RandomStream generator = random_stream(2018, r);
  const double mu = normal_draw(generator);
  std::vector<double> y(measurements);
  for (double& v : y) v = mu + normal_draw(generator);
  std::vector<double> initial(walkers);
  for (double& v : initial) v = normal_draw(generator);  // from the prior

  const LogTarget posterior = [&](std::span<const double> x, std::span<double>, unsigned) {
    double log_density = -0.5 * x[0] * x[0];
    for (const double v : y) log_density -= 0.5 * (v - x[0]) * (v - x[0]);
    return log_density;
  };
  const EnsembleSettings settings{walkers, burn_in + spacing * (kept_steps - 1), 2.0, 1000 + r, 1};
  const Chain chain = run_ensemble(posterior, initial, 0, settings);
  std::size_t rank = 0;
  for (std::size_t t = 0; t < kept_steps; ++t) {
    const std::size_t step = burn_in - 1 + spacing * t;
    for (std::size_t k = 0; k < walkers; ++k) {
      if (chain.position[step * walkers + k] < mu) ++rank;
    }
  }
  return rank;
}

// 200 replications, their ranks in 5 bins of 5 ranks (40 expected in
// each): Pearson's chi-square over 4 degrees of freedom must not be beyond
// its 0.001 upper tail. The seeds are fixed, so the verdict repeats; the
// replications are spread over a few threads, each rank its own.
TEST(SimulationBasedCalibration, RanksOfTheTrueValueAreUniform) {
  constexpr std::size_t replications = 200;
  constexpr std::size_t bins = 5;
  static_assert((draws + 1) % bins == 0, "every bin holds as many ranks");

  std::vector<std::size_t> ranks(replications);
  {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) {
      pool.emplace_back([&ranks, t, threads] {
        for (std::size_t r = t; r < replications; r += threads) ranks[r] = replication_rank(r);
      });
    }
  }
  std::vector<double> counts(bins, 0.0);
  for (const std::size_t rank : ranks) {
    ASSERT_LE(rank, draws);
    counts[rank / ((draws + 1) / bins)] += 1;
  }
  const double expected = static_cast<double>(replications) / bins;
  double chi_square = 0;
  for (const double count : counts)
    chi_square += (count - expected) * (count - expected) / expected;
  const double p = boost::math::cdf(
      boost::math::complement(boost::math::chi_squared_distribution<double>(bins - 1), chi_square));
  EXPECT_GT(p, 0.001) << "chi-square " << chi_square;
}

}  // namespace
}  // namespace well::inference
