#include "burial/thermal_regime.h"

#include "burial/history/units.h"

namespace burial {

ThermalRegime ask_thermal_regime(fmtio::Io& io, const Formats& formats, ThermalRegime regime) {
  fmtio::write_formatted(io, console, formats.surface_temp_prompt);
  fmtio::read_list(io, console, {&regime.surface_temp});
  fmtio::write_formatted(io, console, formats.gradient_prompt);
  fmtio::read_list(io, console, {&regime.gradient});
  return regime;
}

ThermalRegime start_burial(fmtio::Io& io, const Formats& formats) {
  fmtio::write_formatted(io, console, formats.inception);
  return ask_thermal_regime(io, formats, {});
}

ThermalRegime change_regime(fmtio::Io& io, const Formats& formats, float age,
                            const ThermalRegime& regime) {
  fmtio::write_formatted(io, console, formats.regime_time, {age});
  return ask_thermal_regime(io, formats, regime);
}

}  // namespace burial
