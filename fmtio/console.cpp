/*
 * Holds back a record's line end until the next record, read or finishing call settles it, so that
 * a '+' record can still return to the start of the same line and overprint it.
 */
#include "fmtio/console.h"

namespace fmtio {

void console_write_record(Io::State& s, std::string_view record, bool keep_open) {
  const char control = record.empty() ? ' ' : record.front();
  const std::string_view rest = record.empty() ? record : record.substr(1);
  // On a fresh line one line feed has already been given by the user's Enter.
  const bool fresh = s.console.fresh_line && !s.console.line_end_pending;
  switch (control) {
    case '+':
      s.screen.put('\r');
      break;
    case '0':
      // Leaves one blank line either way: after text, the first of the two feeds only ends that
      // line.
      s.screen.write(fresh ? "\n" : "\n\n", fresh ? 1 : 2);
      break;
    case '1':
      if (!fresh) s.screen.put('\n');
      s.screen.write("\f\b \r", 4);
      break;
    default:
      if (!fresh) s.screen.put('\n');
      break;
  }
  s.screen.write(rest.data(), static_cast<std::streamsize>(rest.size()));
  // A line kept open is neither pending nor fresh, so a read adds no feed and the answer is typed
  // beside the prompt.
  s.console.line_end_pending = !keep_open;
  s.console.fresh_line = false;
}

void console_begin_read(Io::State& s) {
  if (s.console.line_end_pending) {
    s.screen.put('\n');
    s.console.line_end_pending = false;
    s.console.fresh_line = true;
  }
  s.screen.flush();
}

void console_end_read(Io::State& s) {
  s.console.line_end_pending = false;
  s.console.fresh_line = true;
}

void console_finish_line(Io::State& s) {
  if (s.console.line_end_pending || !s.console.fresh_line) s.screen.put('\n');
  s.console.line_end_pending = false;
  s.console.fresh_line = true;
}

}  // namespace fmtio
