// Forward uncertainty: N models of the well with the parameters drawn from
// their priors, by Monte Carlo or by Latin hypercube, each model's row in
// samples.csv and the percentiles of every output in uncertainty.csv; and
// the one-at-a-time swings of each parameter (the tornado).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_model.h"
#include "well/study/ensemble_table.h"
#include "well/study/prior_set.h"
#include "well/study/study_options.h"

namespace well::study {

struct SampleRun {
  std::vector<Prior> priors;  // the parameters varied, each drawn from its prior
  std::size_t count = 0;      // N: the draws of the whole design
  bool latin_hypercube = false;
  std::uint64_t seed = 1;
  IndexRange range{0, 0};  // the draws this run computes (a shard's part)
  unsigned threads = 1;
  std::function<void(std::size_t done, double seconds)> progress;
};

// The parameter values of draws range.begin .. range.end of the design, row
// after row: the same numbers for a draw whatever the shard or the threads
// (a Latin hypercube's strata are those of the whole N).
std::vector<double> design_values(const SampleRun& run);

inline constexpr const char* samples_first_column = "sample";

// Runs the draws, writing samples.csv (the header, then one row a draw,
// numbered from 1, in order) to `out`; with `summarise`, returns the
// percentiles of every parameter, the misfit and every output over the
// draws run (memory: 4 bytes per output per draw). Throws
// output::OutputError when a write fails.
std::vector<ColumnSummary> run_samples(const WellFile& file, const ModelOptions& options, RoLaw law,
                                       const SampleRun& run, std::ostream& out, bool summarise);

// The swings: every parameter at its prior's P10 and P90, the others at
// their P50.
struct Swing {
  StudyParameter parameter;
  double low = 0, base = 0, high = 0;   // the parameter's values
  std::vector<double> at_low, at_high;  // the outputs
};
struct Tornado {
  OutputLayout layout;
  std::vector<double> at_base;  // every parameter at its P50
  std::vector<Swing> swings;
};
Tornado tornado(const WellFile& file, const ModelOptions& options, RoLaw law,
                const std::vector<Prior>& priors);

inline constexpr const char* tornado_header =
    "parameter,low,high,horizon,quantity,threshold,at_low,at_base,at_high";
std::string tornado_csv(const Tornado& tornado);

}  // namespace well::study
