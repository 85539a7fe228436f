#include "chooser/console/console_errors.h"

#include <string_view>

namespace chooser::console {
namespace {

struct ErrorMessage {
  int number;
  std::string_view text;
};

constexpr ErrorMessage messages[] = {
    {error_window_geometry, "window geometry out of range"},
    {error_cursor_outside, "cursor position outside the window"},
    {error_no_such_window, "no window of that number"},
    {error_window_number, "window number outside 1 to 127"},
    {error_table_full, "window table full"},
};

}  // namespace

std::string console_error_text(int number) {
  std::string text = "Console error " + std::to_string(number);
  for (const auto& message : messages) {
    if (message.number == number) {
      text += ": ";
      text += message.text;
    }
  }
  return text;
}

}  // namespace chooser::console
