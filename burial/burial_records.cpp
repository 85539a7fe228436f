/*
 * Ties the history table to BURIAL.DAT: the history takes the row first, and the record is written
 * only if it did, so a full table leaves no stray record.
 */
#include "burial/burial_records.h"

#include "burial/history/units.h"

namespace burial {

void add_interval(fmtio::Io& io, const Formats& formats, const ThermalRegime& regime, float age,
                  float thickness_km, BurialHistory& history) {
  if (!history.add_interval_row(age, thickness_km, regime.gradient, regime.surface_temp)) return;
  // Read after the row is added, so it includes this interval.
  fmtio::write_formatted(io, burial_unit, formats.burial_record, {age, history.depth()});
}

void add_present_day(fmtio::Io& io, const Formats& formats, const ThermalRegime& regime,
                     BurialHistory& history) {
  if (!history.add_present_day_row(regime.surface_temp)) return;
  fmtio::write_formatted(io, burial_unit, formats.burial_record, {0.0f, 0.0f});
}

}  // namespace burial
