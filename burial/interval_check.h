// The checks an interval passes before it is stored: room in the history
// table (the last row is kept for the present-day point) and times that run
// from old to young.
#pragma once

#include "history_table.h"

namespace burial {

// Entered intervals the table takes; the row after them is the present day's.
inline constexpr int max_intervals = HistoryTable::capacity - 1;

inline bool table_full(const HistoryTable& history) {
  return history.npoints >= max_intervals;
}

// The time of the latest stored row, or 0 when there is none.
inline float previous_time(const HistoryTable& history) {
  return history.npoints > 0 ? history.time[history.npoints - 1] : 0.0f;
}

// True when age (M.A.) is older than the latest stored time. Equal times are
// in order; the first interval is always in order.
inline bool older_than_previous(const HistoryTable& history, float age) {
  return history.npoints > 0 && age > previous_time(history);
}

}  // namespace burial
