// The question, at the end of entry, whether the strata are at the surface
// today.
#pragma once

#include "burial/formats.h"
#include "burial/run_state.h"
#include "fmtio/fmtio.h"

namespace burial {

// A Y/y answer appends the present-day point.
void ask_exposure(fmtio::Io& io, const Formats& formats, RunState& run);

}  // namespace burial
