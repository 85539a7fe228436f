#include "fmtio/line_read.h"

#include "fmtio/console.h"

namespace fmtio {

namespace {

std::size_t record_length(const Unit& unit) {
  return unit.console ? console_record_length : file_record_length;
}

}  // namespace

bool read_line(Io::State& s, Unit& unit, std::string& line, std::size_t max_length) {
  std::streambuf* in = unit.console ? s.keyboard.rdbuf() : unit.file.get();
  line.clear();
  if (in == nullptr) return false;
  using traits = std::streambuf::traits_type;
  // Text files written on DOS may end with a Ctrl-Z mark; nothing after it
  // belongs to the file, so the mark reads as the end of the file.
  constexpr int end_mark = 0x1A;
  if (unit.end_mark_seen) return false;
  const auto next_char = [&] {
    const int c = in->sbumpc();
    if (c != end_mark || unit.console) return c;
    unit.end_mark_seen = true;
    return traits::eof();
  };
  int c = next_char();
  if (c == traits::eof()) return false;
  bool cut = false;
  while (c != traits::eof() && c != '\n') {
    if (line.size() < max_length) {
      line.push_back(traits::to_char_type(c));
    } else {
      cut = true;
    }
    c = next_char();
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  ++unit.line_number;
  return true;
}

bool begin_record_read(Io::State& s, Unit& unit, std::string& line) {
  if (unit.console) console_begin_read(s);
  return read_line(s, unit, line, record_length(unit));
}

bool next_record(Io::State& s, Unit& unit, std::string& line) {
  return read_line(s, unit, line, record_length(unit));
}

void end_record_read(Io::State& s, const Unit& unit) {
  if (unit.console) console_end_read(s);
}

}  // namespace fmtio
