// The surface temperature and geothermal gradient, asked at the start of
// entry and again at every change of thermal regime.
#pragma once

#include "burial_state.h"
#include "fmtio/fmtio.h"
#include "formats.h"

namespace burial {

// Asks the ambient surface temperature and the gradient at the keyboard. A
// non-numeric answer ends the program through the error report.
void ask_thermal_regime(fmtio::Io& io, const Formats& formats, BurialState& state);

// "Time: Inception of burial", then the two questions.
void start_burial(fmtio::Io& io, const Formats& formats, BurialState& state);

// A change of regime at the time state.age: the time line, then the two
// questions. Nothing stored so far is touched.
void change_regime(fmtio::Io& io, const Formats& formats, BurialState& state);

}  // namespace burial
