#include "file_entry.h"

#include <string>

#include "burial_history.h"
#include "conversions.h"
#include "thermal_regime.h"
#include "units.h"

namespace burial {

namespace {

fmtio::ReadOutcome read_interval(fmtio::Io& io, const SetupChoices& setup, BurialState& state) {
  const fmtio::Branches branches{.on_error = true, .on_end = true};
  if (setup.shale_known) {
    return fmtio::read_list(io, input_unit, {&state.age, &state.thickness_read, &state.shale},
                            branches);
  }
  return fmtio::read_list(io, input_unit, {&state.age, &state.thickness_read}, branches);
}

void open_input_file(fmtio::Io& io, const Formats& formats) {
  std::string input_name(14, ' ');
  fmtio::write_formatted(io, console, formats.file_name_prompt);
  fmtio::read_formatted(io, console, formats.read_a14, {&input_name});
  fmtio::open_unit(io, input_unit, input_name, fmtio::OpenMode::old_file);
}

}  // namespace

void enter_from_file(fmtio::Io& io, const Formats& formats, RunState& run) {
  BurialState& state = run.burial;
  open_input_file(io, formats);
  start_burial(io, formats, state);
  for (;;) {
    const fmtio::ReadOutcome outcome = read_interval(io, run.setup, state);
    if (outcome == fmtio::ReadOutcome::end) return;
    if (outcome == fmtio::ReadOutcome::error) {
      change_regime(io, formats, state);
      continue;
    }
    const std::string line = std::to_string(fmtio::last_line_number(io, input_unit));
    if (run.history.full()) {
      fmtio::write_formatted(io, console, formats.table_full_file, {line, state.age});
      return;
    }
    if (run.history.older_than_last(state.age)) {
      const float previous = run.history.last_time();
      fmtio::write_formatted(io, console, formats.order_refused_file, {line, state.age, previous});
      state.age = previous;
      continue;
    }
    convert_thickness(run.setup, state);
    add_interval(io, formats, state, run.history);
  }
}

}  // namespace burial
