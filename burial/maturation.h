// Time-temperature index integration along the burial history; writes
// MATURE.DAT and, through the phase monitor, MONI.DAT.
#pragma once

#include <cstdint>
#include <string_view>

#include "fmtio/fmtio.h"
#include "history_table.h"

namespace burial {

// The maturation values that live for the whole run.
struct MaturationState {
  float current_time = 0.0F;  // M.A., the time reached along the path
  float tti = 0.0F;           // the accumulated index
  // Phase states of the monitor (0, 1, 2); start at 0 and are never reset.
  std::int32_t oil_state = 0;
  std::int32_t wet_gas_state = 0;
  std::int32_t dry_gas_state = 0;
  std::int32_t degradation_state = 0;
};

// title: the 72-character project title (blank-padded).
void maturation(fmtio::Io& io, const HistoryTable& history, std::string_view title);

// The same with the run's maturation state held by the caller.
void maturation(fmtio::Io& io, const HistoryTable& history, std::string_view title,
                MaturationState& state);

}  // namespace burial
