// The surface temperature and geothermal gradient, asked at the start of
// entry and again at every change of thermal regime.
#pragma once

#include "burial/formats.h"
#include "burial/history/burial_state.h"
#include "fmtio/fmtio.h"

namespace burial {

// Asks the ambient surface temperature and the gradient at the keyboard; a
// null answer keeps the value of regime. A non-numeric answer ends the
// program through the error report.
ThermalRegime ask_thermal_regime(fmtio::Io& io, const Formats& formats, ThermalRegime regime);

// "Time: Inception of burial", then the two questions.
ThermalRegime start_burial(fmtio::Io& io, const Formats& formats);

// A change of regime at the time age: the time line, then the two
// questions. Nothing stored so far is touched.
ThermalRegime change_regime(fmtio::Io& io, const Formats& formats, float age,
                            const ThermalRegime& regime);

}  // namespace burial
