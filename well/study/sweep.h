// A sweep: one whole model of the well for each point of a grid of one or
// two parameters' values, the rows of each point written to sweep.csv (and
// misfit.csv) in grid order, whatever the number of threads.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"

namespace well::study {

struct SweepRun {
  SweepSpec spec;        // the points: sweep_point(spec, i) ...
  IndexRange range;      // ... for i from range.begin up to range.end
  unsigned threads = 1;  // models computed at once
  // Every point's misfit kept in the outcome, for the map.
  bool keep_misfits = false;
  // Told how many models are done after how many seconds, from the calling
  // thread, every tenth of a second or so; may be empty.
  std::function<void(std::size_t done, double seconds)> progress;

  std::size_t size() const { return range.end - range.begin; }
};

// The run of one shard of a sweep: a part of the grid's points in order.
SweepRun sweep_run(const SweepSpec& spec, const Shard& shard, unsigned threads);

// What a sweep of a well with measurements found.
struct SweepOutcome {
  std::optional<std::size_t> best;  // the grid index of the least misfit that is a number
  double best_misfit = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> misfits;  // keep_misfits: each point's of the run in order (NaN: none)
};

// Writes the header and the rows of every point to `out` (sweep.csv), and
// when the well has measurements (measurement_count) and `misfit_out` is
// given, misfit.csv's header and rows to it, in grid order. The models are
// shared among the threads, one model per task; the rows of a point are
// written as soon as those of every point before it are, and no thread
// runs more than a few hundred points ahead of the writing, so that memory
// stays bounded however long the sweep. The least misfit's point is the
// first of the grid to have it.
SweepOutcome run_sweep(const WellFile& file, const ModelOptions& options, RoLaw law,
                       const SweepRun& run, std::ostream& out, std::ostream* misfit_out = nullptr);

// The line for standard output after a sweep of a well with measurements,
// misfit.csv being `misfit_file`: "Best of the sweep: gradient 1.1,
// erosion:1 1200 m (misfit 3.9; 441 models, the surface in misfit.csv)";
// "Best of shard 2/3 of the sweep: ..." for a part.
std::string sweep_report(const WellFile& file, const SweepRun& run, const Shard& shard,
                         const SweepOutcome& outcome, std::string_view misfit_file);

}  // namespace well::study
