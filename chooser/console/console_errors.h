// The fatal errors of the console and their messages.
#pragma once

#include <string>

namespace chooser::console {

inline constexpr int error_window_geometry = 1000;
inline constexpr int error_cursor_outside = 1001;
inline constexpr int error_no_such_window = 1005;
inline constexpr int error_window_number = 1015;
inline constexpr int error_table_full = 1016;

// The line shown on the bottom row for a console error.
std::string console_error_text(int number);

}  // namespace chooser::console
