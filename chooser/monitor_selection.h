// The question for the kind of monitor: "C" (colour) or "M" (monochrome).
#pragma once

#include <string>

#include "console/console.h"

namespace chooser {

// Puts the question once and returns the upper-cased text of the key (the
// empty text for a key without a character). Ends the program at once
// (console::ProgramEnd{0}) at end of input.
std::string ask_monitor_type(console::Console& console);

// Whether a selection names a monitor type.
bool is_monitor_type(std::string_view selection);

// Asks until the answer is "C" or "M"; every other key sounds the bell and
// the question box is built anew.
std::string select_monitor(console::Console& console);

}  // namespace chooser
