// Posteriors: the affine-invariant ensemble sampler over the parameters that
// have priors, with the likelihood of the well's measurements (the misfit
// is its negative logarithm), each state's outputs kept with it; the
// percentiles of every output over the chain's second half, and the
// diagnostics that say whether the chain can be trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "well/inference/chain_diagnostics.h"
#include "well/inference/ensemble_sampler.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/well_model.h"
#include "well/study/ensemble_table.h"
#include "well/study/prior_set.h"

namespace well::study {

struct PosteriorRun {
  std::vector<Prior> priors;    // continuous, one per parameter varied
  std::size_t evaluations = 0;  // models in all: steps x walkers, rounded up to whole steps
  std::size_t walkers = 0;      // 0: the default, walkers_for(dims)
  std::uint64_t seed = 1;
  unsigned threads = 1;
  std::function<void(std::size_t done, double seconds)> progress;
};

// The default walkers: four per parameter and at least 16, an even number
// (the ensemble moves in two halves).
std::size_t walkers_for(std::size_t dims);

// The diagnostics are read on the second half of the chain; the first is
// the burn-in, in which the walkers forget where they started.
struct ParameterPosterior {
  StudyParameter parameter;
  double p10 = 0, p50 = 0, p90 = 0;
  inference::ChainDiagnostics diagnostics{};
};

struct PosteriorResult {
  OutputLayout layout;
  std::vector<StudyParameter> parameters;
  inference::Chain chain;   // extras: the misfit, then the outputs (OutputLayout)
  std::size_t burn_in = 0;  // steps left out of the summaries
  std::vector<ParameterPosterior> posteriors;
  std::vector<ColumnSummary> summaries;  // parameters, misfit, outputs over the kept steps
  bool converged = false;
};

// Thresholds of trust (Vehtari et al. 2021, section 4: R-hat below 1.01 and
// a bulk and tail effective sample size of at least 100 per chain, 400 in
// all for four chains; we ask 400 in all).
inline constexpr double r_hat_limit = 1.01;
inline constexpr double ess_minimum = 400;

// Throws StudyFailure when no start of a walker has a likelihood (every
// draw of the priors gives a misfit that is no number).
PosteriorResult run_posterior(const WellFile& file, const ModelOptions& options, RoLaw law,
                              const PosteriorRun& run);

// posterior.csv: "step,walker,kept,NAME,...,log_posterior,misfit,OUTPUT,..."
// one row per walker per step, steps from 1, kept 0 in the burn-in.
void write_posterior_csv(const PosteriorResult& result, std::ostream& out);

// Standard output: each parameter's P10, P50, P90 and diagnostics, the
// acceptance rate; standard error: a warning when the chain has not
// converged (empty otherwise).
std::string posterior_report(const PosteriorResult& result, const WellFile& file);
std::string posterior_warning(const PosteriorResult& result);

}  // namespace well::study
