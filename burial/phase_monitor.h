// The maturity-phase monitor: logs to MONI.DAT how the accumulated TTI
// passes through the phases of the phase table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "burial/files/phase_table.h"
#include "fmtio/fmtio.h"

namespace burial {

// Where the monitor writes, with the formats of the phase table parsed once.
struct PhaseLog {
  PhaseLog(fmtio::Io& io, int unit);

  fmtio::Io& io;
  int unit;
  fmtio::Format separator;
  std::vector<fmtio::Format> report;  // one per phase, in table order
  std::vector<fmtio::Format> phase;   // one per phase, in table order
};

// How far the log of one phase has gone; a state only rises.
enum class PhaseState : std::uint8_t {
  none,      // nothing written yet
  reported,  // the opening report is written
  in_phase,  // phase lines have begun
};

// One state per phase of the phase table, in table order.
using PhaseStates = std::array<PhaseState, phase_table.size()>;

// One call per point of the path: at most one report, or one phase line
// with at most one separator before it, and the state of that phase moved.
void phase_monitor(PhaseLog& log, float current_time, float tti, PhaseStates& states);

}  // namespace burial
