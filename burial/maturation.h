// The maturation files of a run: MATURE.DAT (time and TTI after each step of
// the history) and, through the phase monitor, MONI.DAT, both written from
// the path maturation_path gives.
#pragma once

#include <string_view>

#include "burial/phase_monitor.h"
#include "fmtio/fmtio.h"
#include "tti/history_table.h"

namespace burial {

// The maturation values that live for the whole run.
struct MaturationState {
  float current_time = 0.0F;  // M.A., the time reached along the path
  float tti = 0.0F;           // the accumulated index
  // Where the log of each phase stands; none at the start, never reset.
  PhaseStates phases{};
};

// title: the 72-character project title (blank-padded).
void maturation(fmtio::Io& io, const tti::HistoryTable& history, std::string_view title);

// The same with the run's maturation state held by the caller.
void maturation(fmtio::Io& io, const tti::HistoryTable& history, std::string_view title,
                MaturationState& state);

}  // namespace burial
