#include "burial_history.h"

#include <cstddef>

#include "units.h"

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
  depth_ += thickness_km;
  append_row(age, horizon_temperature(depth_, gradient, surface_temp));
  return true;
}

bool BurialHistory::add_present_day_row(float surface_temp) {
  if (table_.npoints >= tti::HistoryTable::capacity) return false;
  append_row(0.0f, surface_temp);
  return true;
}

void add_interval(fmtio::Io& io, const Formats& formats, const ThermalRegime& regime, float age,
                  float thickness_km, BurialHistory& history) {
  if (!history.add_interval_row(age, thickness_km, regime.gradient, regime.surface_temp)) return;
  fmtio::write_formatted(io, burial_unit, formats.burial_record, {age, history.depth()});
}

void add_present_day(fmtio::Io& io, const Formats& formats, const ThermalRegime& regime,
                     BurialHistory& history) {
  if (!history.add_present_day_row(regime.surface_temp)) return;
  fmtio::write_formatted(io, burial_unit, formats.burial_record, {0.0f, 0.0f});
}

}  // namespace burial
