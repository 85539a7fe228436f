// When the TTI of a run crossed the threshold of each maturity phase, as
// far as its files tell. The files do not hold the crossing itself: the
// TTI is known at the end of every step of the history (MATURE.DAT) and,
// from TTI 14 on, at the end of every piece of a step (the phase lines of
// MONI.DAT), and a phase is logged at the end of the piece that crossed
// its threshold.
#pragma once

#include <array>

#include "burial/files/phase_table.h"
#include "burial/files/run_lines.h"

namespace burial {

struct PhaseTime {
  enum class Kind {
    crossed,       // time_ma: the crossing, estimated between known points
    first_logged,  // time_ma: the first line of the phase in MONI.DAT,
                   // where an index too large to print hides the crossing
    never,         // the TTI never reached the threshold
  };
  Kind kind = Kind::never;
  double time_ma = 0;
};

// One per row of phase_table, its threshold the start of the phase
// (phase_low). Between two phase lines of consecutive pieces (no report
// between them) the TTI grows linearly with time, and the crossing is
// interpolated linearly; between other points, linearly in the logarithm
// of the TTI. The crossing is never later than the first report or phase
// line that MONI.DAT logs at or beyond that threshold.
std::array<PhaseTime, phase_table.size()> phase_times(const RunFiles& files);

}  // namespace burial
