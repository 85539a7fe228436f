// Input lines of the units: one line of a file or of the keyboard, and the
// start and end of an input statement.
#pragma once

#include <cstddef>
#include <string>

#include "fmtio/io_state.h"

namespace fmtio {

// A file line is read whole up to this many characters; a longer line ends
// the program with the error report, so that no value is ever cut.
inline constexpr std::size_t file_line_limit = std::size_t{16} * 1024 * 1024;

// Reads the next keyboard line into line, without its line end (a line feed,
// or a carriage return and a line feed) and cut to max_length characters
// (the rest of the line is skipped). Returns false at end of input.
bool read_line(Io::State& s, Unit& unit, std::string& line, std::size_t max_length);

enum class FileLine { line, end, too_long };

// Reads the next line of a file unit into line, whole and without its line
// end. A line ends at a line feed, or at a carriage return: carriage returns
// followed by a line feed are one line end (CR LF, CR CR LF of a file
// converted twice), a carriage return followed by anything else ends the
// line on its own (old Mac files). A UTF-8 byte-order mark at the start of
// the file is skipped; a Ctrl-Z mark ends the file.
FileLine read_file_line(Unit& unit, std::string& line);

// Start and next line of an input statement on the unit (console prompts and
// line state; line counting). False at end of input; a file line beyond
// file_line_limit ends the program with the error report.
bool begin_record_read(Io& io, Unit& unit, std::string& line);
bool next_record(Io& io, Unit& unit, std::string& line);
void end_record_read(Io::State& s, const Unit& unit);

}  // namespace fmtio
