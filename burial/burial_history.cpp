#include "burial_history.h"

#include "units.h"

namespace burial {

namespace {

void append_row(HistoryTable& history, float time, float temp) {
  history.time[history.npoints] = time;
  history.temp[history.npoints] = temp;
  ++history.npoints;
}

}  // namespace

float horizon_temperature(float depth, float gradient, float surface_temp) {
  return static_cast<float>(static_cast<double>(gradient) * depth + surface_temp);
}

void add_interval(fmtio::Io& io, const Formats& formats, BurialState& state,
                  HistoryTable& history) {
  if (history.npoints >= HistoryTable::capacity) return;
  state.depth += state.thickness;
  state.horizon_temp = horizon_temperature(state.depth, state.gradient, state.surface_temp);
  fmtio::write_formatted(io, burial_unit, formats.burial_record, {state.age, state.depth});
  append_row(history, state.age, state.horizon_temp);
}

void add_present_day(fmtio::Io& io, const Formats& formats, const BurialState& state,
                     HistoryTable& history) {
  if (history.npoints >= HistoryTable::capacity) return;
  fmtio::write_formatted(io, burial_unit, formats.burial_record, {0.0f, 0.0f});
  append_row(history, 0.0f, state.surface_temp);
}

}  // namespace burial
