/*
 * Splits one CSV record into its fields and writes single fields in the quoting that the splitter
 * undoes. The line is expected without its line end, since a CR or LF would stay in an unquoted
 * last field.
 */
#include "text/csv_record.h"

namespace text {

std::optional<std::vector<std::string>> split_csv_record(std::string_view line) {
  std::vector<std::string> fields(1);
  std::size_t pos = 0;
  while (pos <= line.size()) {
    std::string& field = fields.back();
    if (pos < line.size() && line[pos] == '"') {
      ++pos;
      for (;;) {
        if (pos >= line.size()) return std::nullopt;  // not closed
        if (line[pos] == '"') {
          if (pos + 1 < line.size() && line[pos + 1] == '"') {
            field += '"';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        field += line[pos++];
      }
      if (pos < line.size() && line[pos] != ',') return std::nullopt;
    } else {
      // A quote later in an unquoted field is plain text: a"b comes out unchanged.
      const std::size_t comma = line.find(',', pos);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      field.assign(line.substr(pos, end - pos));
      pos = end;
    }
    if (pos >= line.size()) break;
    ++pos;  // the comma
    // Added even when the comma ends the line, so "a," gives two fields, the second empty.
    fields.emplace_back();
  }
  return fields;
}

std::string csv_field(std::string_view text) {
  std::string field;
  append_csv_field(field, text);
  return field;
}

void append_csv_field(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace text
