#include "fmtio/line_read.h"

#include <string_view>

#include "fmtio/console.h"
#include "fmtio/error_codes.h"

namespace fmtio {

namespace {

using traits = std::streambuf::traits_type;

// Text files written on DOS may end with a Ctrl-Z mark; nothing after it
// belongs to the file, so the mark reads as the end of the file.
constexpr int end_mark = 0x1A;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The next character of a file, or end of file at its Ctrl-Z mark.
int next_file_char(Unit& unit) {
  if (unit.end_mark_seen) return traits::eof();
  const int c = unit.file->sbumpc();
  if (c != end_mark) return c;
  unit.end_mark_seen = true;
  return traits::eof();
}

// Carriage returns looked ahead for a line feed after the one that ended a
// line; a longer run is taken as empty lines, each ended by its own.
constexpr int max_extra_returns = 8;

// After the carriage return that ended a line: a line feed after it, also
// after further carriage returns (CR CR LF, a file converted twice), belongs
// to the same line end. Carriage returns followed by anything else end one
// (empty) line each, so the file is set back to the first of them.
void finish_line_end(std::streambuf& in) {
  if (in.sgetc() == '\n') {
    in.sbumpc();
    return;
  }
  if (in.sgetc() != '\r') return;
  const auto first_extra = in.pubseekoff(0, std::ios::cur, std::ios::in);
  if (first_extra == std::streampos(-1)) return;
  for (int run = 0; run < max_extra_returns && in.sgetc() == '\r'; ++run) in.sbumpc();
  if (in.sgetc() == '\n') {
    in.sbumpc();
    return;
  }
  in.pubseekpos(first_extra, std::ios::in);
}

}  // namespace

bool read_line(Io::State& s, Unit& unit, std::string& line, std::size_t max_length) {
  std::streambuf* in = s.keyboard.rdbuf();
  line.clear();
  if (in == nullptr) return false;
  int c = in->sbumpc();
  if (c == traits::eof()) return false;
  bool cut = false;
  while (c != traits::eof() && c != '\n') {
    if (line.size() < max_length) {
      line.push_back(traits::to_char_type(c));
    } else {
      cut = true;
    }
    c = in->sbumpc();
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  ++unit.line_number;
  return true;
}

FileLine read_file_line(Unit& unit, std::string& line) {
  line.clear();
  if (!unit.file) return FileLine::end;
  int c = next_file_char(unit);
  bool any = false;  // a character of this line was read (a line end counts)
  if (unit.line_number == 0) {
    // Bytes that only begin like the mark belong to the line.
    std::size_t matched = 0;
    while (matched < byte_order_mark.size() && c == traits::to_int_type(byte_order_mark[matched])) {
      ++matched;
      c = next_file_char(unit);
    }
    if (matched < byte_order_mark.size()) line.assign(byte_order_mark.substr(0, matched));
    any = !line.empty();
  }
  for (; c != traits::eof(); c = next_file_char(unit)) {
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      finish_line_end(*unit.file);
      break;
    }
    if (line.size() >= file_line_limit) return FileLine::too_long;
    line.push_back(traits::to_char_type(c));
  }
  if (!any) return FileLine::end;
  ++unit.line_number;
  return FileLine::line;
}

namespace {

bool read_record(Io& io, Unit& unit, std::string& line) {
  if (unit.console) return read_line(io.state(), unit, line, console_record_length);
  const FileLine got = read_file_line(unit, line);
  if (got == FileLine::too_long) error_report(io, error_code::line_too_long, unit.name);
  return got == FileLine::line;
}

}  // namespace

bool begin_record_read(Io& io, Unit& unit, std::string& line) {
  if (unit.console) console_begin_read(io.state());
  return read_record(io, unit, line);
}

bool next_record(Io& io, Unit& unit, std::string& line) {
  return read_record(io, unit, line);
}

void end_record_read(Io::State& s, const Unit& unit) {
  if (unit.console) console_end_read(s);
}

}  // namespace fmtio
