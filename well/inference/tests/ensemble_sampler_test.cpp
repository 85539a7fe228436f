// The ensemble sampler against targets whose moments are known, its chain
// the same whatever the threads, and what it refuses.
#include "well/inference/ensemble_sampler.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <atomic>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "well/inference/chain_diagnostics.h"
#include "well/inference/tests/test_draws.h"

namespace well::inference {
namespace {

using testing::normal_draw;

constexpr double infinity = std::numeric_limits<double>::infinity();

// Walkers scattered about `centre`, each coordinate by `spread` standard
// normal deviates.
std::vector<double> scattered(const std::vector<double>& centre, const std::vector<double>& spread,
                              std::size_t walkers, std::uint64_t seed) {
  RandomStream generator = random_stream(seed, 0, 7);
  std::vector<double> x;
  for (std::size_t k = 0; k < walkers; ++k) {
    for (std::size_t d = 0; d < centre.size(); ++d) {
      x.push_back(centre[d] + spread[d] * normal_draw(generator));
    }
  }
  return x;
}

// The mean of a quantity over the kept draws and its Monte Carlo standard
// error, sd / sqrt(bulk ESS), the walkers taken as the chains.
struct Estimate {
  double mean;
  double error;
};

Estimate estimate(const std::vector<double>& draws, std::size_t walkers, double sd) {
  double sum = 0;
  for (const double x : draws) sum += x;
  const ChainDiagnostics diagnostics = diagnose(draws, walkers);
  return {sum / static_cast<double>(draws.size()), sd / std::sqrt(diagnostics.ess_bulk)};
}

struct GaussianCase {
  const char* name;
  std::vector<double> mean;
  std::vector<double> sd;
  // correlation(i, j) of the covariance sd_i sd_j correlation(i, j)
  double (*correlation)(std::size_t i, std::size_t j);
  std::size_t walkers;
  std::size_t steps;
  std::size_t burn_in;
};

void PrintTo(const GaussianCase& c, std::ostream* out) {
  *out << c.name;
}

class GaussianTarget : public ::testing::TestWithParam<GaussianCase> {};

// The sample mean and covariance of a correlated Gaussian, within five Monte
// Carlo standard errors, each from the bulk ESS of its own quantity: x_i for
// the mean, (x_i - mu_i)(x_j - mu_j) for the covariance, whose standard
// deviation under the Gaussian is sqrt(S_ii S_jj + S_ij^2). The stretch
// move's Z^(d-1) matters most in six dimensions; the scales spread over two
// orders of magnitude, to which the move is blind.
TEST_P(GaussianTarget, MeansAndCovarianceWithinMonteCarloError) {
  const GaussianCase& c = GetParam();
  const std::size_t dims = c.mean.size();
  const auto covariance = [&](std::size_t i, std::size_t j) {
    return c.sd[i] * c.sd[j] * c.correlation(i, j);
  };
  const auto n = static_cast<Eigen::Index>(dims);
  Eigen::MatrixXd sigma(n, n);
  for (Eigen::Index i = 0; i < n; ++i) {
    for (Eigen::Index j = 0; j < n; ++j) {
      sigma(i, j) = covariance(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
    }
  }
  const Eigen::MatrixXd inverse = sigma.llt().solve(Eigen::MatrixXd::Identity(n, n));
  const std::vector<double> precision(inverse.data(), inverse.data() + inverse.size());
  const LogTarget target = [&](std::span<const double> x, std::span<double>, unsigned) {
    double quadratic = 0;
    for (std::size_t i = 0; i < dims; ++i) {
      for (std::size_t j = 0; j < dims; ++j) {
        quadratic += (x[i] - c.mean[i]) * precision[i * dims + j] * (x[j] - c.mean[j]);
      }
    }
    return -0.5 * quadratic;
  };
  std::vector<double> spread(dims);
  for (std::size_t d = 0; d < dims; ++d) spread[d] = 0.1 * c.sd[d];
  EnsembleSettings settings{c.walkers, c.steps, 2.0, 11, 2};
  const Chain chain = run_ensemble(target, scattered(c.mean, spread, c.walkers, 5), 0, settings);
  EXPECT_GT(chain.acceptance_rate(), 0.2);

  std::vector<std::vector<double>> x;
  for (std::size_t d = 0; d < dims; ++d) x.push_back(position_draws(chain, d, c.burn_in));
  for (std::size_t i = 0; i < dims; ++i) {
    const Estimate m = estimate(x[i], c.walkers, c.sd[i]);
    EXPECT_NEAR(m.mean, c.mean[i], 5 * m.error) << "mean " << i;
    for (std::size_t j = 0; j <= i; ++j) {
      std::vector<double> product(x[i].size());
      for (std::size_t k = 0; k < product.size(); ++k) {
        product[k] = (x[i][k] - c.mean[i]) * (x[j][k] - c.mean[j]);
      }
      const double sd =
          std::sqrt(covariance(i, i) * covariance(j, j) + covariance(i, j) * covariance(i, j));
      const Estimate s = estimate(product, c.walkers, sd);
      EXPECT_NEAR(s.mean, covariance(i, j), 5 * s.error) << "covariance " << i << "," << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EnsembleSampler, GaussianTarget,
    ::testing::Values(GaussianCase{"correlated_2d",
                                   {1.0, -2.0},
                                   {1.0, 3.0},
                                   [](std::size_t i, std::size_t j) { return i == j ? 1.0 : 0.9; },
                                   32,
                                   3000,
                                   500},
                      GaussianCase{"banded_6d",
                                   {0.0, 5.0, -1.0, 100.0, 0.5, 2.0},
                                   {1.0, 0.1, 10.0, 2.0, 0.3, 5.0},
                                   [](std::size_t i, std::size_t j) {
                                     return std::pow(0.6, std::abs(static_cast<double>(i) -
                                                                   static_cast<double>(j)));
                                   },
                                   24,
                                   5000,
                                   1000}),
    [](const ::testing::TestParamInfo<GaussianCase>& info) { return info.param.name; });

// A Gaussian likelihood of K measurements with known sigma and a flat prior
// on [-100, 100]: the posterior is normal, mean the measurements' mean and
// variance sigma^2 / K (the prior's edges 100 standard deviations away).
// The walkers start over the whole prior.
TEST(EnsembleSampler, FlatPriorGaussianLikelihoodGivesMeanAndVariance) {
  const std::vector<double> measured = {3.1, 4.7, 2.2, 5.0, 3.9, 4.4, 2.8, 3.5};
  const double sigma = 2.0;
  const LogTarget target = [&](std::span<const double> x, std::span<double>, unsigned) {
    if (std::abs(x[0]) > 100) return -infinity;
    double sum = 0;
    for (const double y : measured) sum += (y - x[0]) * (y - x[0]);
    return -0.5 * sum / (sigma * sigma);
  };
  double mean = 0;
  for (const double y : measured) mean += y / static_cast<double>(measured.size());
  const double variance = sigma * sigma / static_cast<double>(measured.size());

  const std::size_t walkers = 8;
  std::vector<double> initial;
  for (std::size_t k = 0; k < walkers; ++k)
    initial.push_back(-90.0 + 180.0 * static_cast<double>(k) / (walkers - 1));
  const Chain chain = run_ensemble(target, initial, 0, {walkers, 8000, 2.0, 3, 1});
  const std::vector<double> x = position_draws(chain, 0, 1000);
  const Estimate m = estimate(x, walkers, std::sqrt(variance));
  EXPECT_NEAR(m.mean, mean, 5 * m.error);
  std::vector<double> squares(x.size());
  for (std::size_t n = 0; n < x.size(); ++n) squares[n] = (x[n] - mean) * (x[n] - mean);
  // The square of a normal deviate has the standard deviation sqrt(2) var.
  const Estimate v = estimate(squares, walkers, std::sqrt(2.0) * variance);
  EXPECT_NEAR(v.mean, variance, 5 * v.error);
}

// A 2-D target whose extras are 10 x and its own log density, with the
// threads each call came from.
struct RecordingTarget {
  unsigned threads = 1;
  std::atomic<bool> thread_out_of_range{false};

  double operator()(std::span<const double> x, std::span<double> extras, unsigned thread) {
    if (thread >= threads) thread_out_of_range = true;
    const double log_density = -0.5 * (x[0] * x[0] + 4 * x[1] * x[1] + x[0] * x[1]);
    extras[0] = 10 * x[0];
    extras[1] = log_density;
    return log_density;
  }
};

Chain recorded_run(unsigned threads, std::uint64_t seed,
                   std::vector<std::size_t>* progress = nullptr) {
  RecordingTarget target;
  target.threads = threads;
  const std::size_t walkers = 10;
  const std::vector<double> initial = scattered({0.0, 0.0}, {1.0, 1.0}, walkers, 1);
  Chain chain = run_ensemble(std::ref(target), initial, 2, {walkers, 300, 2.0, seed, threads},
                             [&](std::size_t done) {
                               if (progress) progress->push_back(done);
                             });
  EXPECT_FALSE(target.thread_out_of_range);
  return chain;
}

// The random numbers of walker k at step s are its own: 1 or 4 threads give
// the same chain number for number, another seed another chain.
TEST(EnsembleSampler, SameChainWhateverTheThreadsAnotherForAnotherSeed) {
  std::vector<std::size_t> progress;
  const Chain one = recorded_run(1, 42, &progress);
  const Chain four = recorded_run(4, 42);
  EXPECT_EQ(one.position, four.position);
  EXPECT_EQ(one.log_density, four.log_density);
  EXPECT_EQ(one.extra, four.extra);
  EXPECT_EQ(one.accepted, four.accepted);
  EXPECT_EQ(one.proposed, 300u * 10u);

  std::vector<std::size_t> steps(300);
  for (std::size_t s = 0; s < steps.size(); ++s) steps[s] = s + 1;
  EXPECT_EQ(progress, steps);

  const Chain other = recorded_run(4, 43);
  EXPECT_NE(one.position, other.position);
}

// Every kept state carries the extras and log density of its own position,
// whether the proposal was taken or the walker stayed.
TEST(EnsembleSampler, ExtrasAndLogDensityAreThoseOfTheStateKept) {
  const Chain chain = recorded_run(3, 9);
  ASSERT_EQ(chain.extra.size(), chain.steps * chain.walkers * 2);
  EXPECT_GT(chain.accepted, 0u);
  EXPECT_LT(chain.accepted, chain.proposed);
  for (std::size_t i = 0; i < chain.steps * chain.walkers; ++i) {
    ASSERT_EQ(chain.extra[2 * i], 10 * chain.position[2 * i]) << "state " << i;
    ASSERT_EQ(chain.extra[2 * i + 1], chain.log_density[i]) << "state " << i;
  }
  const std::vector<double> last = extra_draws(chain, 1, chain.steps - 1);
  for (std::size_t k = 0; k < chain.walkers; ++k) {
    EXPECT_EQ(last[k], chain.log_density[(chain.steps - 1) * chain.walkers + k]);
  }
}

// Every proposal is a stretch of the walker's last state towards a partner
// of the other half, Y = X_j + Z (X_k - X_j) with Z in [1/a, a]: the first
// half's partners as the second half stood after the step before, the
// second half's as the first stands after this step's moves.
TEST(EnsembleSampler, ProposalsStretchTowardsTheOtherHalfAsItStands) {
  const std::size_t walkers = 6;
  const std::size_t steps = 40;
  const double a = 3.0;
  std::vector<std::vector<double>> calls;  // one thread: in the order made
  const LogTarget target = [&](std::span<const double> x, std::span<double>, unsigned) {
    calls.emplace_back(x.begin(), x.end());
    return -0.5 * (x[0] * x[0] + x[1] * x[1]);
  };
  const std::vector<double> initial = scattered({0.0, 0.0}, {1.0, 1.0}, walkers, 4);
  const Chain chain = run_ensemble(target, initial, 0, {walkers, steps, a, 8, 1});
  ASSERT_EQ(calls.size(), walkers * (steps + 1));
  const auto state = [&](std::ptrdiff_t step, std::size_t k) {
    const double* p =
        step < 0 ? initial.data() + 2 * k : chain.position.data() + (step * walkers + k) * 2;
    return std::vector<double>{p[0], p[1]};
  };
  std::size_t call = walkers;  // after the initial positions
  for (std::size_t s = 0; s < steps; ++s) {
    const auto step = static_cast<std::ptrdiff_t>(s);
    for (std::size_t k = 0; k < walkers; ++k, ++call) {
      const bool first_half = k < walkers / 2;
      const std::vector<double> x = state(step - 1, k);
      const std::vector<double>& y = calls[call];
      bool found = false;
      for (std::size_t j = first_half ? walkers / 2 : 0; j < (first_half ? walkers : walkers / 2);
           ++j) {
        const std::vector<double> p = state(first_half ? step - 1 : step, j);
        const double z = (y[0] - p[0]) / (x[0] - p[0]);
        found = found || (z >= 1 / a - 1e-12 && z <= a + 1e-12 &&
                          std::abs(p[1] + z * (x[1] - p[1]) - y[1]) < 1e-9 * (1 + std::abs(y[1])));
      }
      EXPECT_TRUE(found) << "walker " << k << " at step " << s;
    }
  }
}

double standard_normal(std::span<const double> x, std::span<double>, unsigned) {
  double sum = 0;
  for (const double v : x) sum += v * v;
  return -0.5 * sum;
}

struct RefusedCase {
  const char* name;
  std::size_t walkers;
  std::vector<double> initial;
  double stretch;
  const char* message;  // a part of the message
};

TEST(EnsembleSampler, RefusesSettingsItCannotRun) {
  const std::vector<RefusedCase> cases = {
      {"three walkers", 3, {0, 1, 2}, 2.0, "at least 4 walkers"},
      {"fewer than twice the dimensions", 5, std::vector<double>(15, 0.5), 2.0, "twice as many"},
      {"initial not whole walkers", 4, std::vector<double>(6, 0.5), 2.0, "not 4 walkers"},
      {"no initial positions", 4, {}, 2.0, "not 4 walkers"},
      {"stretch of 1", 4, {0, 1, 2, 3}, 1.0, "above 1"},
      {"stretch NaN", 4, {0, 1, 2, 3}, std::nan(""), "above 1"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      run_ensemble(standard_normal, c.initial, 0, {c.walkers, 10, c.stretch, 1, 1});
      ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(EnsembleSampler, RefusesAWalkerStartingWhereTheDensityIsZeroNamingIt) {
  const LogTarget positive = [](std::span<const double> x, std::span<double>, unsigned) {
    return x[0] > 0 ? -x[0] : -infinity;
  };
  try {
    run_ensemble(positive, std::vector<double>{1.0, 2.0, -0.5, 3.0, 0.5}, 0, {5, 10, 2.0, 1, 2});
    FAIL() << "not refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("walker 2 "), std::string::npos) << e.what();
  }
}

// What the target and the progress throw comes out of the run, from
// whichever thread; +infinity and NaN are the target's fault.
TEST(EnsembleSampler, FailuresOfTheTargetAndTheProgressComeOut) {
  const std::vector<double> initial = {0.1, -0.2, 0.3, 0.4, -0.5, 0.6, 0.05, -0.15};
  std::atomic<int> calls{0};
  const LogTarget failing = [&](std::span<const double> x, std::span<double> e, unsigned t) {
    if (++calls > 200) throw std::runtime_error("model failed");
    return standard_normal(x, e, t);
  };
  EXPECT_THROW(run_ensemble(failing, initial, 0, {8, 100, 2.0, 1, 4}), std::runtime_error);
  EXPECT_THROW(run_ensemble(standard_normal, initial, 0, {8, 100, 2.0, 1, 4},
                            [](std::size_t done) {
                              if (done == 3) throw std::runtime_error("cancelled");
                            }),
               std::runtime_error);
  for (const double bad : {infinity, std::nan("")}) {
    const LogTarget wrong = [&](std::span<const double> x, std::span<double> e, unsigned t) {
      return x[0] > 1.5 ? bad : standard_normal(x, e, t);
    };
    EXPECT_THROW(run_ensemble(wrong, initial, 0, {8, 500, 2.0, 1, 2}), std::domain_error) << bad;
  }
}

TEST(EnsembleSampler, NoStepsGiveAnEmptyChain) {
  const Chain chain =
      run_ensemble(standard_normal, std::vector<double>{0.1, 0.2, 0.3, 0.4}, 0, {4, 0, 2.0, 1, 1});
  EXPECT_EQ(chain.dims, 1u);
  EXPECT_TRUE(chain.position.empty());
  EXPECT_EQ(chain.acceptance_rate(), 0.0);
  EXPECT_TRUE(position_draws(chain, 0, 0).empty());
  EXPECT_THROW(position_draws(chain, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace well::inference
