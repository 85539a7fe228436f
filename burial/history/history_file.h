// The reading of a history file already open on unit 9: one interval per
// list-directed READ to the end of the file, each folded into the burial
// history at once. What the reading meets on the way (a change of regime,
// a stored interval, a full table, a time out of order) is handed to the
// caller, which answers it at its own keyboard or from its own list.
#pragma once

#include "burial/history/burial_history.h"
#include "burial/history/burial_state.h"
#include "burial/history/setup_answers.h"
#include "fmtio/fmtio.h"

namespace burial {

class HistoryFileEvents {
 public:
  virtual ~HistoryFileEvents() = default;
  // A line with a value that is no number: the regime in force from age on.
  // The line adds no interval.
  virtual ThermalRegime regime_change(float age, const ThermalRegime& in_force) = 0;
  // The interval of the given line was stored: its time and the depth (km)
  // the horizon reached.
  virtual void interval_stored(int line, float age, float depth_km) = 0;
  // The table had no room for the interval of that line: reading stops.
  virtual void table_full(int line, float age) = 0;
  // The interval of that line is older than the latest stored time and is
  // dropped.
  virtual void order_refused(int line, float age, float stored) = 0;
};

// Reads unit 9 to its end with the regime given and the conversions the
// set-up asks for (feet, shale). Errors that no branch is armed for end the
// run through the error report, as any read does.
void read_history_file(fmtio::Io& io, const SetupChoices& setup, ThermalRegime& regime,
                       BurialHistory& history, HistoryFileEvents& events);

}  // namespace burial
