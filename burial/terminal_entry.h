// Entry of the stratigraphic history at the keyboard.
#pragma once

#include "burial/formats.h"
#include "burial/run_state.h"
#include "fmtio/fmtio.h"

namespace burial {

// Asks the thermal regime, then reads intervals one value per line until
// "More?" is answered with anything but Y/y. A non-number typed for a time,
// thickness or shale value changes the regime and drops that interval.
void enter_from_terminal(fmtio::Io& io, const Formats& formats, RunState& run);

}  // namespace burial
