#include "thermal_regime.h"

#include "units.h"

namespace burial {

void ask_thermal_regime(fmtio::Io& io, const Formats& formats, BurialState& state) {
  fmtio::write_formatted(io, console, formats.surface_temp_prompt);
  fmtio::read_list(io, console, {&state.surface_temp});
  fmtio::write_formatted(io, console, formats.gradient_prompt);
  fmtio::read_list(io, console, {&state.gradient});
}

void start_burial(fmtio::Io& io, const Formats& formats, BurialState& state) {
  fmtio::write_formatted(io, console, formats.inception);
  ask_thermal_regime(io, formats, state);
}

void change_regime(fmtio::Io& io, const Formats& formats, BurialState& state) {
  fmtio::write_formatted(io, console, formats.regime_time, {state.age});
  ask_thermal_regime(io, formats, state);
}

}  // namespace burial
