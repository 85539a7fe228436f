/*
 * Writes numbers and strings as text that a gnuplot script can hold.
 */
#include "well/study/gnuplot_text.h"

#include "text/number_text.h"

namespace well::study {

std::string gnuplot_number(double value) {
  return text::rounded_text(value, 9);
}

std::string gnuplot_quoted(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out = "'";
  for (const char c : text) {
    // Unsigned, or the bytes of UTF-8 text could compare below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xf];
      continue;
    }
    // Doubled inside single quotes: a'b becomes 'a''b'.
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

}  // namespace well::study
