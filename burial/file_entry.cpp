#include "file_entry.h"

#include <string>
#include <variant>

#include "burial_history.h"
#include "conversions.h"
#include "entry_read.h"
#include "thermal_regime.h"
#include "units.h"

namespace burial {

namespace {

// One interval: two or three values, over as many lines as needed, read on
// top of the values the previous read left.
FileRead read_interval(fmtio::Io& io, const SetupChoices& setup, Interval read) {
  const fmtio::Branches branches{.on_error = true, .on_end = true};
  const fmtio::ReadOutcome outcome =
      setup.shale_known
          ? fmtio::read_list(io, input_unit, {&read.age, &read.thickness, &read.shale}, branches)
          : fmtio::read_list(io, input_unit, {&read.age, &read.thickness}, branches);
  if (outcome == fmtio::ReadOutcome::end) return EndOfHistory{};
  if (outcome == fmtio::ReadOutcome::error) return RegimeChange{read};
  return read;
}

void open_input_file(fmtio::Io& io, const Formats& formats) {
  std::string input_name(14, ' ');
  fmtio::write_formatted(io, console, formats.file_name_prompt);
  fmtio::read_formatted(io, console, formats.read_a14, {&input_name});
  fmtio::open_unit(io, input_unit, input_name, fmtio::OpenMode::old_file);
}

}  // namespace

void enter_from_file(fmtio::Io& io, const Formats& formats, RunState& run) {
  open_input_file(io, formats);
  run.regime = start_burial(io, formats);
  Interval last;  // the values the next read starts from
  for (;;) {
    const FileRead read = read_interval(io, run.setup, last);
    if (std::holds_alternative<EndOfHistory>(read)) return;
    if (const auto* change = std::get_if<RegimeChange>(&read)) {
      last = change->read;
      run.regime = change_regime(io, formats, last.age, run.regime);
      continue;
    }
    const Interval& interval = std::get<Interval>(read);
    last = interval;
    const std::string line = std::to_string(fmtio::last_line_number(io, input_unit));
    if (run.history.full()) {
      fmtio::write_formatted(io, console, formats.table_full_file, {line, interval.age});
      return;
    }
    if (run.history.older_than_last(interval.age)) {
      const float stored = run.history.last_time();
      fmtio::write_formatted(io, console, formats.order_refused_file, {line, interval.age, stored});
      last.age = stored;  // a dropped line's time is never the base of the next
      continue;
    }
    add_interval(io, formats, run.regime, interval.age, convert_thickness(run.setup, interval),
                 run.history);
  }
}

}  // namespace burial
