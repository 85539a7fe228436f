// The text of an input file as its readers take it: a UTF-8 byte-order mark
// at its start, which some editors write and no reader shows, is no part of
// the first line.
#pragma once

#include <string_view>

namespace well {

inline constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

inline std::string_view without_byte_order_mark(std::string_view text) {
  if (text.starts_with(utf8_byte_order_mark)) text.remove_prefix(utf8_byte_order_mark.size());
  return text;
}

}  // namespace well
