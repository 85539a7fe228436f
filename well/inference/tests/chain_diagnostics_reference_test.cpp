// The diagnostics against chain_diagnostics_reference.py, written from the
// same paper with numpy (direct sums where ours use a Fourier transform),
// on chains written here: agreement within 1e-6 relative, far above the
// transform's rounding (some 1e-13 of the autocovariances) and far below
// any difference of formula (a lag more in Geyer's sum, a rank off by one,
// a variance over N in place of N - 1: 1e-4 and more on these chains).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/inference/chain_diagnostics.h"
#include "well/inference/tests/test_draws.h"

namespace well::inference {
namespace {

using testing::ar1_chains;

constexpr const char* python = "/usr/bin/python3";

bool reference_can_run() {
  const std::string probe = std::string(python) + " -c 'import numpy' > /dev/null 2>&1";
  const int status = std::system(probe.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Case {
  const char* name;
  std::size_t chains;
  std::vector<double> draws;
};

std::vector<Case> cases() {
  std::vector<Case> all;
  // Odd chains (the middle draw left out), rounded to 0.05 (ties).
  std::vector<double> tied = ar1_chains(4, 1001, 0.7, 21);
  for (double& x : tied) x = std::round(x * 20) / 20;
  all.push_back({"tied_odd", 4, tied});
  // Heavy tails (Cauchy draws, the quantile of uniforms), one chain wider.
  std::vector<double> cauchy;
  RandomStream generator = random_stream(22, 0);
  for (std::size_t n = 0; n < 1800; ++n) {  // 3 chains of 600
    cauchy.push_back((n >= 1200 ? 3.0 : 1.0) *
                     std::tan(std::numbers::pi * (open_unit(generator) - 0.5)));
  }
  all.push_back({"cauchy_wide_chain", 3, cauchy});
  // Slow chains, where the monotone sequence cuts in.
  all.push_back({"slow", 2, ar1_chains(2, 2000, 0.98, 23)});
  // Alternating chains, whose ESS is bounded at S log10 S.
  all.push_back({"alternating", 4, ar1_chains(4, 500, -0.95, 24)});
  // One chain, split in two.
  all.push_back({"one_chain", 1, ar1_chains(1, 800, 0.3, 25)});
  return all;
}

TEST(ChainDiagnostics, AgreesWithTheIndependentPythonImplementation) {
  if (!reference_can_run()) GTEST_SKIP() << python << " with numpy is missing (python3-numpy)";
  const ScratchDir scratch("well-inference");
  const std::vector<Case> all = cases();
  std::string command =
      std::string(python) + " " + WELL_INFERENCE_TESTS + "/chain_diagnostics_reference.py";
  for (const Case& c : all) {
    std::ofstream file(scratch.path() / c.name);
    file.precision(17);
    file << c.chains << '\n';
    for (const double x : c.draws) file << x << '\n';
    command += " " + (scratch.path() / c.name).string();
  }
  command += " > " + (scratch.path() / "out.txt").string();
  const int status = std::system(command.c_str());
  ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::istringstream lines(scratch.read("out.txt"));
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    double r_hat = 0;
    double ess_bulk = 0;
    double ess_tail = 0;
    double tau = 0;
    ASSERT_TRUE(lines >> r_hat >> ess_bulk >> ess_tail >> tau);
    const ChainDiagnostics ours = diagnose(c.draws, c.chains);
    EXPECT_NEAR(ours.r_hat, r_hat, 1e-6 * std::abs(r_hat));
    EXPECT_NEAR(ours.ess_bulk, ess_bulk, 1e-6 * std::abs(ess_bulk));
    EXPECT_NEAR(ours.ess_tail, ess_tail, 1e-6 * std::abs(ess_tail));
    EXPECT_NEAR(ours.autocorrelation_time, tau, 1e-6 * std::abs(tau));
  }
}

}  // namespace
}  // namespace well::inference
