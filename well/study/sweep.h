// A sweep: one whole model of the well for each value of a parameter, the
// window times of every horizon written as the rows of sweep.csv in value
// order, whatever the number of threads.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"

namespace well::study {

inline constexpr const char* sweep_csv_header = "parameter,value,horizon,measure,threshold,time_ma";

// The buffers one model reuses from one value to the next.
struct ModelBuffers {
  WellResult result;
  HorizonMaturity maturity;
};

// One whole model (burial, temperatures, TTI and Easy%Ro of every horizon)
// with the value, its rows appended to `rows`.
void sweep_rows(const WellFile& file, const ModelOptions& options, RoLaw law,
                const StudyParameter& parameter, double value, ModelBuffers& buffers,
                std::string& rows);

struct SweepRun {
  StudyParameter parameter;
  SweepSpec spec;        // the values: sweep_value(spec, i) ...
  IndexRange range;      // ... for i from range.begin up to range.end
  unsigned threads = 1;  // models computed at once
  // Told how many models are done after how many seconds, from the calling
  // thread, every tenth of a second or so; may be empty.
  std::function<void(std::size_t done, double seconds)> progress;

  std::size_t size() const { return range.end - range.begin; }
};

// The run of one shard of a sweep.
SweepRun sweep_run(const SweepSpec& spec, const Shard& shard, unsigned threads);

// Writes the header and the rows of every value to `out`, in value order.
// The models are shared among the threads, one model per task; the rows of
// a value are written as soon as those of every value before it are, and
// no thread runs more than a few hundred values ahead of the writing, so
// that memory stays bounded however long the sweep.
void run_sweep(const WellFile& file, const ModelOptions& options, RoLaw law, const SweepRun& run,
               std::ostream& out);

// Refuses (status 1) a sweep that holds a value the well's single run
// would refuse, whatever the shard: one check_options refuses (an erosion
// thicker than the units before it), or one at which a horizon's TTI
// passes the largest 32-bit real, in which burial keeps it. The
// temperature of every point grows with the gradient, the heat flow, the
// surface temperature and the eroded thickness, and the TTI with it: the
// ends of the sweep are checked, and the first value whose TTI passes is
// found by bisection.
std::optional<StudyError> check_sweep_values(const SweepSpec& spec, const WellFile& file,
                                             const ModelOptions& options);

// The values of a sweep that one shard runs.
std::vector<double> shard_values(const SweepSpec& spec, const Shard& shard);

}  // namespace well::study
