// Entry of the stratigraphic history from the user's input file (unit 9).
#pragma once

#include "burial/formats.h"
#include "burial/run_state.h"
#include "fmtio/fmtio.h"

namespace burial {

// Asks the file name and opens it, asks the thermal regime, then reads one
// interval per READ (two or three values, over as many lines as needed) to
// the end of the file. A non-number in a line changes the regime at the
// keyboard and drops that line. Unit 9 is left open.
void enter_from_file(fmtio::Io& io, const Formats& formats, RunState& run);

}  // namespace burial
