#include "well/study/gnuplot_text.h"

#include <cstdio>

namespace well::study {

std::string gnuplot_number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string gnuplot_quoted(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out = "'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0xf];
      continue;
    }
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

}  // namespace well::study
