// The maturity-phase monitor: logs to MONI.DAT how the accumulated TTI
// passes through the phases of the phase table.
#pragma once

#include <cstdint>
#include <vector>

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

// One call per point of the path: at most one report, or one phase line
// with at most one separator before it. Each state is 0 (nothing written
// yet), 1 (opening report written) or 2 (phase lines begun) and only rises.
void phase_monitor(PhaseLog& log, const float& current_time, const float& tti,
                   std::int32_t& oil_state, std::int32_t& wet_gas_state,
                   std::int32_t& dry_gas_state, std::int32_t& degradation_state);

}  // namespace burial
