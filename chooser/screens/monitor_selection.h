// The question for the kind of monitor: colour ('C') or monochrome ('M').
#pragma once

#include <optional>

#include "chooser/console/console.h"

namespace chooser::screens {

enum class Monitor { colour, monochrome };

// The monitor a key names, upper or lower case; none for any other key.
std::optional<Monitor> monitor_of_key(char key);

// Puts the question once and returns the monitor the key names, or none.
// Ends the program at once (console::ProgramEnd{0}) at end of input.
std::optional<Monitor> ask_monitor_type(console::Console& console);

// Asks until the key names a monitor; every other key sounds the bell and
// the question box is built anew.
Monitor select_monitor(console::Console& console);

}  // namespace chooser::screens
