// printf into a string: a line of a table or a sentence with its numbers in
// printf's forms (%8.2f, %-26s, %5g), as long as it comes out (a %f of a
// huge value is hundreds of digits long).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace text {

template <typename... Args>
std::string printed(const char* format, Args... args) {
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string out(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(out.data(), out.size(), format, args...);
  out.pop_back();
  return out;
}

}  // namespace text
