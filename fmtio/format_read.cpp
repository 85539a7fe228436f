// read_formatted: text items read by A editing through a FORMAT.
#include "fmtio/error_codes.h"
#include "fmtio/format_cursor.h"
#include "fmtio/record_io.h"
#include "fmtio/utf8_cut.h"

namespace fmtio {

namespace {

char char_at(const std::string& line, std::size_t k) {
  return k < line.size() ? line[k] : ' ';
}

// A editing: with w at least the item's length skip w minus length
// characters and take length; with w smaller take w and blank-fill. A UTF-8
// character the taken bytes would split is left out and blank-filled too.
// Returns w, the columns the field spans.
std::size_t read_text(const std::string& line, std::size_t pos, int width, std::string& item) {
  const std::size_t length = item.size();
  const std::size_t w = width == 0 ? length : static_cast<std::size_t>(width);
  const std::size_t from = w >= length ? pos + (w - length) : pos;
  std::size_t take = w >= length ? length : w;
  if (from < line.size()) take = whole_characters(std::string_view(line).substr(from), take);
  for (std::size_t k = 0; k < length; ++k) item[k] = k < take ? char_at(line, from + k) : ' ';
  return w;
}

}  // namespace

void read_formatted(Io& io, int unit, const Format& format, std::span<std::string* const> items) {
  Unit& u = unit_for_read(io, unit);
  Io::State& s = io.state();
  const Format::Parsed& p = format.parsed();
  std::string& line = s.line;
  if (!begin_record_read(io, u, line)) error_report(io, error_code::end_of_file, u.name);
  std::size_t pos = 0;
  FormatCursor cursor(p);
  auto item = items.begin();
  for (;;) {
    const Node* node = cursor.next();
    if (node == nullptr) {
      if (item == items.end()) break;
      cursor.revert();
    }
    if (node == nullptr || node->op == Op::slash) {
      if (!next_record(io, u, line)) error_report(io, error_code::end_of_file, u.name);
      pos = 0;
      continue;
    }
    if (node->op == Op::literal)
      fail_format(p.text, node->position, "text literal in an input format");
    if (node->op == Op::skip) {
      pos += static_cast<std::size_t>(node->count);
    } else if (is_data(node->op)) {
      if (item == items.end()) break;
      if (node->op != Op::text)
        fail_format(p.text, node->position, "numeric descriptor for a text item");
      pos += read_text(line, pos, node->width, **item++);
    }
  }
  end_record_read(s, u);
}

}  // namespace fmtio
