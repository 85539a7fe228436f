// The size of the terminal the screen is shown on: what the terminal itself
// reports, else what LINES and COLUMNS say. The terminal description's own
// size is never taken: it is only what such a terminal usually has.
#pragma once

#include <optional>

namespace chooser::console {

struct TerminalSize {
  int rows = 0;
  int cols = 0;
  bool operator==(const TerminalSize&) const = default;
};

// The size the terminal on the descriptor reports; nullopt when it is no
// terminal or reports none (rows or columns 0).
std::optional<TerminalSize> reported_size(int fd);

// The reported size, else the one that the values of LINES and COLUMNS give
// when both are positive numbers; nullopt when neither gives a size.
std::optional<TerminalSize> known_size(std::optional<TerminalSize> reported, const char* lines,
                                       const char* columns);

// known_size of standard output and the environment.
std::optional<TerminalSize> current_size();

}  // namespace chooser::console
