#include "burial/history/history_file.h"

#include <variant>

#include "burial/history/conversions.h"
#include "burial/history/entry_read.h"
#include "burial/history/units.h"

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

}  // namespace

void read_history_file(fmtio::Io& io, const SetupChoices& setup, ThermalRegime& regime,
                       BurialHistory& history, HistoryFileEvents& events) {
  Interval last;  // the values the next read starts from
  for (;;) {
    const FileRead read = read_interval(io, setup, last);
    if (std::holds_alternative<EndOfHistory>(read)) return;
    if (const auto* change = std::get_if<RegimeChange>(&read)) {
      last = change->read;
      regime = events.regime_change(last.age, regime);
      continue;
    }
    const Interval& interval = std::get<Interval>(read);
    last = interval;
    const int line = fmtio::last_line_number(io, input_unit);
    if (history.full()) {
      events.table_full(line, interval.age);
      return;
    }
    if (history.older_than_last(interval.age)) {
      const float stored = history.last_time();
      events.order_refused(line, interval.age, stored);
      last.age = stored;  // a dropped line's time is never the base of the next
      continue;
    }
    history.add_interval_row(interval.age, convert_thickness(setup, interval), regime.gradient,
                             regime.surface_temp);
    events.interval_stored(line, interval.age, history.depth());
  }
}

}  // namespace burial
