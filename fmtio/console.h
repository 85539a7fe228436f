// The console's carriage control and lazy line ends.
#pragma once

#include <string_view>

#include "fmtio/io_state.h"

namespace fmtio {

// Shows one record: its first character chooses the line movement, the rest
// is shown. keep_open: the record ended by `$`, no line end becomes pending.
void console_write_record(Io::State& s, std::string_view record, bool keep_open);

// Before a console read: writes a pending line end and flushes the screen.
void console_begin_read(Io::State& s);
// After a console read: the user's Enter left the cursor on a fresh line.
void console_end_read(Io::State& s);

// Moves to a line of its own, as the stop message needs.
void console_finish_line(Io::State& s);

}  // namespace fmtio
