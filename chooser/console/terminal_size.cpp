#include "chooser/console/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace chooser::console {
namespace {

// A positive whole number, all of the text; nullopt for anything else.
std::optional<int> positive_number(const char* text) {
  if (text == nullptr) return std::nullopt;
  const char* end = text + std::strlen(text);
  int value = 0;
  const auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc{} || stop != end || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TerminalSize> reported_size(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return std::nullopt;
  }
  return TerminalSize{size.ws_row, size.ws_col};
}

std::optional<TerminalSize> known_size(std::optional<TerminalSize> reported, const char* lines,
                                       const char* columns) {
  if (reported) return reported;
  const auto rows = positive_number(lines);
  const auto cols = positive_number(columns);
  if (!rows || !cols) return std::nullopt;
  return TerminalSize{*rows, *cols};
}

std::optional<TerminalSize> current_size() {
  return known_size(reported_size(STDOUT_FILENO), std::getenv("LINES"), std::getenv("COLUMNS"));
}

}  // namespace chooser::console
