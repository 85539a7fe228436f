// The diagnostics on chains whose answers are known: independent draws,
// AR(1) chains of known autocorrelation time, and chains that disagree in
// location or in scale.
#include "well/inference/chain_diagnostics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "well/inference/tests/test_draws.h"

namespace well::inference {
namespace {

using testing::ar1_chains;

// Independent draws are what they are: 4 chains of 1000 standard normal
// numbers, R-hat within 0.01 of 1, both ESS within a factor 1.2 of the 4000
// draws (the estimate's spread there is some 5%).
TEST(ChainDiagnostics, IndependentDrawsMixAndCountInFull) {
  const std::vector<double> draws = ar1_chains(4, 1000, 0.0, 2024);
  const ChainDiagnostics d = diagnose(draws, 4);
  EXPECT_NEAR(d.r_hat, 1.0, 0.01);
  EXPECT_GT(d.ess_bulk, 4000 / 1.2);
  EXPECT_LT(d.ess_bulk, 4000 * 1.2);
  EXPECT_GT(d.ess_tail, 4000 / 1.2);
  EXPECT_LT(d.ess_tail, 4000 * 1.2);
  EXPECT_NEAR(d.autocorrelation_time, 1.0, 0.2);
}

// An AR(1) chain of coefficient rho has the autocorrelation time
// (1 + rho) / (1 - rho): the bulk ESS is S (1 - rho) / (1 + rho) within 15%,
// the negative rho's (antithetic) above S.
TEST(ChainDiagnostics, AutoregressiveChainsHaveTheirKnownSampleSize) {
  for (const double rho : {0.5, 0.9, -0.5}) {
    SCOPED_TRACE(rho);
    const std::size_t chains = 4;
    const std::size_t length = 25000;
    const ChainDiagnostics d = diagnose(ar1_chains(chains, length, rho, 7), chains);
    const double tau = (1 + rho) / (1 - rho);
    const double expected = static_cast<double>(chains * length) / tau;
    EXPECT_NEAR(d.ess_bulk / expected, 1.0, 0.15);
    EXPECT_NEAR(d.autocorrelation_time / tau, 1.0, 0.15);
    EXPECT_NEAR(d.r_hat, 1.0, 0.01);
  }
}

// One chain of four away from the others, by its mean or by its scale: the
// bulk sees the first, the folded draws the second.
TEST(ChainDiagnostics, ChainsThatDisagreeHaveRHatWellAbove1) {
  struct Case {
    const char* name;
    double shift;
    double scale;
  };
  for (const Case& c : {Case{"mean 2 sd away", 2.0, 1.0}, Case{"three times the sd", 0.0, 3.0}}) {
    SCOPED_TRACE(c.name);
    std::vector<double> draws = ar1_chains(4, 1000, 0.3, 11);
    for (std::size_t n = 3000; n < 4000; ++n) draws[n] = c.shift + c.scale * draws[n];
    EXPECT_GT(diagnose(draws, 4).r_hat, 1.1);
  }
}

// A chain at a standstill within each half, the halves apart: split-R-hat
// sees what one whole chain's R-hat could not.
TEST(ChainDiagnostics, OneChainThatDriftsHasRHatAbove1) {
  std::vector<double> draws = ar1_chains(1, 2000, 0.5, 3);
  for (std::size_t n = 1000; n < 2000; ++n) draws[n] += 3.0;
  EXPECT_GT(diagnose(draws, 1).r_hat, 1.5);
}

TEST(ChainDiagnostics, NotANumberWhereNothingCanBeSaid) {
  const auto all_nan = [](const ChainDiagnostics& d) {
    return std::isnan(d.r_hat) && std::isnan(d.ess_bulk) && std::isnan(d.ess_tail) &&
           std::isnan(d.autocorrelation_time);
  };
  EXPECT_TRUE(all_nan(diagnose(std::vector<double>(400, 2.5), 4))) << "constant";
  EXPECT_TRUE(all_nan(diagnose(ar1_chains(4, 3, 0.0, 1), 4))) << "3 draws a chain";
  std::vector<double> draws = ar1_chains(4, 100, 0.0, 1);
  draws[17] = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(all_nan(diagnose(draws, 4))) << "a draw infinite";
  EXPECT_FALSE(std::isnan(diagnose(ar1_chains(4, 4, 0.0, 1), 4).r_hat)) << "4 draws a chain";
  EXPECT_THROW(diagnose(draws, 0), std::invalid_argument);
  EXPECT_THROW(diagnose(draws, 3), std::invalid_argument);
}

// The indicator of a tail that holds every draw does not vary: the tail has
// no ESS, the bulk still has one.
TEST(ChainDiagnostics, ATailOfTiedDrawsHasNoSampleSize) {
  std::vector<double> draws = ar1_chains(4, 200, 0.0, 5);
  for (std::size_t n = 0; n < draws.size(); n += 2) draws[n] = 0.0;  // half the draws at 0
  for (double& x : draws) x = std::min(x, 0.0);                      // ... and every other below it
  const ChainDiagnostics d = diagnose(draws, 4);
  EXPECT_TRUE(std::isnan(d.ess_tail));
  EXPECT_GT(d.ess_bulk, 0);
}

}  // namespace
}  // namespace well::inference
