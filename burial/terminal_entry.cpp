#include "burial/terminal_entry.h"

#include <string>
#include <variant>

#include "burial/burial_records.h"
#include "burial/history/conversions.h"
#include "burial/history/entry_read.h"
#include "burial/history/units.h"
#include "burial/thermal_regime.h"

namespace burial {

namespace {

bool read_value(fmtio::Io& io, float& value) {
  return fmtio::read_list(io, console, {&value}, {.on_error = true}) == fmtio::ReadOutcome::ok;
}

// Reads one interval, one value per READ, on top of the values the previous
// read left. A time older than the latest stored one is refused at once.
KeyboardRead read_interval(fmtio::Io& io, const Formats& formats, const RunState& run,
                           Interval read) {
  if (!read_value(io, read.age)) return RegimeChange{read};
  if (run.history.older_than_last(read.age)) {
    fmtio::write_formatted(io, console, formats.order_refused_keyboard,
                           {read.age, run.history.last_time()});
    return RefusedTime{};
  }
  if (!read_value(io, read.thickness)) return RegimeChange{read};
  if (run.setup.shale_known && !read_value(io, read.shale)) return RegimeChange{read};
  return read;
}

}  // namespace

void enter_from_terminal(fmtio::Io& io, const Formats& formats, RunState& run) {
  run.regime = start_burial(io, formats);
  Interval last;  // the values the next read starts from
  std::string more = " ";
  for (;;) {
    fmtio::write_formatted(io, console, formats.instructions);
    const KeyboardRead read = read_interval(io, formats, run, last);
    if (std::holds_alternative<RefusedTime>(read)) {
      last.age = run.history.last_time();  // a refused time is never the base of the next
      continue;
    }
    if (const auto* change = std::get_if<RegimeChange>(&read)) {
      last = change->read;
      run.regime = change_regime(io, formats, last.age, run.regime);
      continue;
    }
    const Interval& interval = std::get<Interval>(read);
    last = interval;
    if (run.history.full()) {
      fmtio::write_formatted(io, console, formats.table_full_keyboard, {interval.age});
      last.age = run.history.last_time();  // as if the interval had not been typed
    } else {
      add_interval(io, formats, run.regime, interval.age, convert_thickness(run.setup, interval),
                   run.history);
    }
    fmtio::write_formatted(io, console, formats.more_question);
    fmtio::read_formatted(io, console, formats.read_a1, {&more});
    if (!is_yes(more)) return;
  }
}

}  // namespace burial
