// The burial path of the horizon: running depth, horizon temperature and
// the rows of the history table.
#pragma once

#include "burial/history/burial_state.h"
#include "tti/history_table.h"

namespace burial {

// gradient × depth + surface temperature: the product and sum in double
// precision, one rounding to 32 bits.
float horizon_temperature(float depth, float gradient, float surface_temp);

// The one owner of the history: the rows, the depth they reached and the
// rule that keeps the last row of the table for the present-day point.
class BurialHistory {
 public:
  // Entered intervals the table takes; the row after them is the present day's.
  static constexpr int max_intervals = tti::HistoryTable::capacity - 1;

  const tti::HistoryTable& table() const { return table_; }
  float depth() const { return depth_; }  // km, sum of the converted thicknesses
  bool full() const { return table_.npoints >= max_intervals; }
  // The time and temperature of the latest row, or 0 when there is none.
  float last_time() const;
  float last_temp() const;
  // True when age (M.A.) is older than the latest stored time. Equal times
  // are in order; the first interval is always in order.
  bool older_than_last(float age) const;

  // Goes thickness_km deeper and appends (age, horizon temperature there);
  // on a full table nothing changes and the answer is false.
  bool add_interval_row(float age, float thickness_km, float gradient, float surface_temp);
  // Appends (0, surface_temp) in the row kept for it; the depth stays.
  bool add_present_day_row(float surface_temp);

 private:
  void append_row(float time, float temp);

  tti::HistoryTable table_;
  float depth_ = 0.0f;
};

}  // namespace burial
