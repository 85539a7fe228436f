// The BURIAL.DAT records of the dialogue: each interval entered goes into
// the history and writes the record (age, depth) the history reached.
#pragma once

#include "burial/formats.h"
#include "burial/history/burial_history.h"
#include "burial/history/burial_state.h"
#include "fmtio/fmtio.h"

namespace burial {

// Adds thickness_km to the depth, works out the horizon temperature with
// the regime in force, writes the BURIAL.DAT record (age, depth) and
// appends the row (age, temperature). On a full table nothing is done.
void add_interval(fmtio::Io& io, const Formats& formats, const ThermalRegime& regime, float age,
                  float thickness_km, BurialHistory& history);

// The present-day point: the record (0, 0) and the row (0, surface
// temperature). The depth is left as it is.
void add_present_day(fmtio::Io& io, const Formats& formats, const ThermalRegime& regime,
                     BurialHistory& history);

}  // namespace burial
