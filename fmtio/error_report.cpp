// The error report and the stop action.
#include <array>
#include <charconv>
#include <cstddef>

#include "fmtio/console.h"
#include "fmtio/error_codes.h"
#include "fmtio/io_state.h"
#include "fmtio/record_io.h"

namespace fmtio {

namespace {

constexpr std::array<std::string_view, 17> kind_texts = {
    "Hard data",      "Device name",   "Operation",     "File system",    "Device offline",
    "Lost file",      "File name",     "Device full",   "Unknown device", "File not found",
    "Protected file", "File in use",   "File not open", "Data format",    "Line too long",
    "Blocking",       "List directed",
};

// Appends value in base, right-justified in width columns with at least
// min_digits digits (leading zeros).
void append_number(std::string& out, int value, int base, int width, int min_digits) {
  char buf[16] = {};
  const auto res = std::to_chars(buf, buf + sizeof buf, value, base);
  int length = static_cast<int>(res.ptr - buf);
  const int zeros = length < min_digits ? min_digits - length : 0;
  for (int k = length + zeros; k < width; ++k) out.push_back(' ');
  out.append(static_cast<std::size_t>(zeros), '0');
  for (const char* p = buf; p != res.ptr; ++p) {
    out.push_back(*p >= 'a' && *p <= 'z' ? static_cast<char>(*p - 'a' + 'A') : *p);
  }
}

}  // namespace

std::string_view kind_text(ErrorKind kind) {
  const int k = static_cast<int>(kind);
  if (k < 1 || k > static_cast<int>(kind_texts.size())) return "Unknown";
  return kind_texts[static_cast<std::size_t>(k - 1)];
}

std::string error_report_text(ErrorKind kind, int error_number, std::string_view file_name) {
  std::string text = "? Error: ";
  text.append(kind_text(kind));
  text.append(" error in file ");
  text.append(file_name);
  text.append("\n  Error Code");
  append_number(text, error_number, 10, 5, 1);
  text.append(", Status ");
  append_number(text, static_cast<int>(kind), 16, 5, 4);
  text.push_back('\n');
  return text;
}

void error_report(Io& io, ErrorKind kind, int error_number, std::string_view file_name) {
  Io::State& s = io.state();
  const std::string text = error_report_text(kind, error_number, file_name);
  // The program ends here: finish the files, without the part of a record
  // that a full device may have cut.
  for (Unit& unit : s.units) {
    if (unit.open) unit.output.abandon();
  }
  s.screen.put('\n');
  s.screen.write(text.data(), static_cast<std::streamsize>(text.size()));
  s.screen.flush();
  // With the screen lost (a full device, a closed pipe) the report goes where
  // it can still be seen.
  if (!s.screen && s.diagnostics != nullptr) {
    s.diagnostics->write(text.data(), static_cast<std::streamsize>(text.size()));
    s.diagnostics->flush();
  }
  s.console = ConsoleState{};
  throw ProgramExit{1};
}

void stop_program(Io& io) {
  Io::State& s = io.state();
  for (int unit = console_unit + 1; unit <= max_unit; ++unit) close_unit(io, unit);
  console_finish_line(s);
  s.screen << "Stop - Program terminated.\n";
  s.screen.flush();
  throw ProgramExit{0};
}

}  // namespace fmtio
