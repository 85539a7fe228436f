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
// return and line feed on a file (keep_open: no line end, after `$`). A
// file record is written when it is complete, in one write.
void emit_record(Io& io, Unit& unit, std::string_view record, bool keep_open);

}  // namespace fmtio
