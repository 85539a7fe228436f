// Options of the terminal face, for the demo and for measurements.
#pragma once

#include <functional>

#include "chooser/console/console.h"

namespace chooser::console {

struct TerminalOptions {
  // Repaint the whole screen on every show instead of only the changed
  // cells (for comparing the bytes sent).
  bool full_repaint = false;
  // Send every show at once instead of holding the screen back until the
  // program waits for a key (for measuring the bytes of each update).
  bool send_each_show = false;
};

int run_on_terminal(const std::function<void(Console&)>& program, const TerminalOptions& options);

}  // namespace chooser::console
