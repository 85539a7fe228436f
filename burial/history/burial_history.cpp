/*
 * Accumulates converted thicknesses into a running depth and stores one time-temperature row for
 * each interval. Intervals stop one row short of the capacity, so the present-day row still fits
 * after them. Nothing here refuses a time out of order: callers ask older_than_last before they
 * add.
 */
#include "burial/history/burial_history.h"

#include <cstddef>

namespace burial {

float horizon_temperature(float depth, float gradient, float surface_temp) {
  return static_cast<float>(static_cast<double>(gradient) * depth + surface_temp);
}

float BurialHistory::last_time() const {
  return table_.npoints > 0 ? table_.time[static_cast<std::size_t>(table_.npoints - 1)] : 0.0f;
}

float BurialHistory::last_temp() const {
  return table_.npoints > 0 ? table_.temp[static_cast<std::size_t>(table_.npoints - 1)] : 0.0f;
}

bool BurialHistory::older_than_last(float age) const {
  return table_.npoints > 0 && age > last_time();
}

void BurialHistory::append_row(float time, float temp) {
  const auto row = static_cast<std::size_t>(table_.npoints);
  table_.time[row] = time;
  table_.temp[row] = temp;
  ++table_.npoints;
}

bool BurialHistory::add_interval_row(float age, float thickness_km, float gradient,
                                     float surface_temp) {
  if (full()) return false;
  // The depth moves before the temperature is taken, so the row describes the new depth; a
  // negative thickness (erosion) raises the horizon.
  depth_ += thickness_km;
  append_row(age, horizon_temperature(depth_, gradient, surface_temp));
  return true;
}

bool BurialHistory::add_present_day_row(float surface_temp) {
  if (table_.npoints >= tti::HistoryTable::capacity) return false;
  append_row(0.0f, surface_temp);
  return true;
}

}  // namespace burial
