// Input lines of the units: one line of a file or of the keyboard, and the
// start and end of an input statement.
#pragma once

#include <cstddef>
#include <string>

#include "fmtio/io_state.h"

namespace fmtio {

// Reads the next line of the unit into line, without its line end and cut
// to max_length characters (the rest of the line is skipped). Returns false
// at end of input.
bool read_line(Io::State& s, Unit& unit, std::string& line, std::size_t max_length);

// Starts and ends an input statement on the unit (console prompts and line
// state; line counting).
bool begin_record_read(Io::State& s, Unit& unit, std::string& line);
bool next_record(Io::State& s, Unit& unit, std::string& line);
void end_record_read(Io::State& s, const Unit& unit);

}  // namespace fmtio
