// Numbers in messages: the shortest text that reads back to the value.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace well {

inline std::string number_text(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// Six significant digits, for sums and other computed values.
std::string rounded_text(double value);

// A whole field as a finite number, or nothing.
std::optional<double> parse_number(std::string_view text);

}  // namespace well
