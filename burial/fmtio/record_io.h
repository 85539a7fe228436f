// Records of the units: finding a unit, writing one record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fmtio/io_state.h"
#include "fmtio/line_read.h"

namespace fmtio {

// The open unit to write to or read from; any other unit ends the program
// through the error report.
Unit& unit_for_write(Io& io, int unit);
Unit& unit_for_read(Io& io, int unit);

// Writes one record: through carriage control on the console, with carriage
// return and line feed on a file (keep_open: no line end, after `$`).
void emit_record(Io& io, Unit& unit, std::string_view record, bool keep_open);

// Writes out what is buffered for every file unit; returns the first unit
// that failed, or nullptr.
const Unit* flush_units(Io::State& s);

// Cuts the file after its last complete record: a write that failed on a
// full device may have left the first part of a record on it.
void drop_partial_record(const std::filesystem::path& path);

}  // namespace fmtio
