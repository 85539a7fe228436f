// The burial path of the horizon: running depth, horizon temperature,
// BURIAL.DAT records and the rows of the history table.
#pragma once

#include "burial_state.h"
#include "fmtio/fmtio.h"
#include "formats.h"
#include "history_table.h"

namespace burial {

// gradient × depth + surface temperature: the product and sum in double
// precision, one rounding to 32 bits.
float horizon_temperature(float depth, float gradient, float surface_temp);

// Adds state.thickness (km) to the depth, works out the horizon temperature
// with the regime in force, writes the BURIAL.DAT record (age, depth) and
// appends the row (age, temperature). The caller makes sure a row is free;
// on a full table nothing is done.
void add_interval(fmtio::Io& io, const Formats& formats, BurialState& state, HistoryTable& history);

// The present-day point: the record (0, 0) and the row (0, surface
// temperature). The depth is left as it is.
void add_present_day(fmtio::Io& io, const Formats& formats, const BurialState& state,
                     HistoryTable& history);

}  // namespace burial
