/*
 * Finds the unit for a read or a write, reporting one that is out of range, not open or opened for
 * the other direction, and passes record text on to the console or the unit's file.
 */
#include "fmtio/record_io.h"

#include "fmtio/console.h"
#include "fmtio/error_codes.h"

namespace fmtio {

namespace {

Unit& open_unit_state(Io& io, int unit) {
  Io::State& s = io.state();
  if (unit < 0 || unit > max_unit)
    error_report(io, error_code::bad_unit, "UNIT " + std::to_string(unit));
  Unit& u = s.units[static_cast<std::size_t>(unit)];
  if (!u.open) error_report(io, error_code::not_open, "UNIT " + std::to_string(unit));
  return u;
}

}  // namespace

Unit& unit_for_write(Io& io, int unit) {
  Unit& u = open_unit_state(io, unit);
  // The console serves both directions, so its mode is not looked at.
  if (!u.console && u.mode != OpenMode::new_file)
    error_report(io, error_code::wrong_direction, u.name);
  return u;
}

Unit& unit_for_read(Io& io, int unit) {
  Unit& u = open_unit_state(io, unit);
  if (!u.console && u.mode != OpenMode::old_file)
    error_report(io, error_code::wrong_direction, u.name);
  return u;
}

void emit_record(Io& io, Unit& unit, std::string_view record, bool keep_open) {
  if (unit.console) {
    console_write_record(io.state(), record, keep_open);
    return;
  }
  // A record goes to the file only when it is complete: in one write, with
  // its line end.
  unit.output.add(record);
  // With keep_open the text waits in the output, and later calls add to it: AB kept open, then CD,
  // gives the single line ABCD.
  if (!keep_open && !unit.output.end_record("\r\n")) {
    error_report(io, error_code::write_failed, unit.name);
  }
}

}  // namespace fmtio
