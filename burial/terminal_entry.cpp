#include "terminal_entry.h"

#include <string>

#include "burial_history.h"
#include "conversions.h"
#include "thermal_regime.h"
#include "units.h"

namespace burial {

namespace {

enum class Typed { interval, regime_change, refused };

bool read_value(fmtio::Io& io, float& value) {
  return fmtio::read_list(io, console, {&value}, {.on_error = true}) == fmtio::ReadOutcome::ok;
}

// Reads one interval, one value per READ. A time older than the latest
// stored one is refused at once, and the age goes back to that stored time.
Typed read_interval(fmtio::Io& io, const Formats& formats, RunState& run) {
  BurialState& state = run.burial;
  if (!read_value(io, state.age)) return Typed::regime_change;
  if (run.history.older_than_last(state.age)) {
    const float previous = run.history.last_time();
    fmtio::write_formatted(io, console, formats.order_refused_keyboard, {state.age, previous});
    state.age = previous;
    return Typed::refused;
  }
  if (!read_value(io, state.thickness_read)) return Typed::regime_change;
  if (run.setup.shale_known && !read_value(io, state.shale)) return Typed::regime_change;
  return Typed::interval;
}

}  // namespace

void enter_from_terminal(fmtio::Io& io, const Formats& formats, RunState& run) {
  BurialState& state = run.burial;
  start_burial(io, formats, state);
  std::string more = " ";
  for (;;) {
    fmtio::write_formatted(io, console, formats.instructions);
    const Typed typed = read_interval(io, formats, run);
    if (typed == Typed::regime_change) change_regime(io, formats, state);
    if (typed != Typed::interval) continue;

    if (run.history.full()) {
      fmtio::write_formatted(io, console, formats.table_full_keyboard, {state.age});
      state.age = run.history.last_time();  // as if the interval had not been typed
    } else {
      convert_thickness(run.setup, state);
      add_interval(io, formats, state, run.history);
    }
    fmtio::write_formatted(io, console, formats.more_question);
    fmtio::read_formatted(io, console, formats.read_a1, {&more});
    if (!is_yes(more)) return;
  }
}

}  // namespace burial
