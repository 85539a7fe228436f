/*
 * Appends CSV fields and numbers to a string the caller owns; commas and line ends between them
 * are the caller's to write.
 */
#include "well/study/study_csv.h"

#include <charconv>

namespace well::study {

void append_field(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    // A quote inside the field is doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void append_number(std::string& out, double value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc{} ? end : buffer);
}

void append_number(std::string& out, std::optional<double> value) {
  if (value) append_number(out, *value);
}

}  // namespace well::study
