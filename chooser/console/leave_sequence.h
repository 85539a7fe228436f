// The bytes that leave the screen at once, taken from the terminal
// description ahead of time, for a signal handler that cannot ask it.
#pragma once

#include <string>
#include <string_view>

namespace chooser::console {

// Attributes off, the terminal's own colours, the keypad in its normal
// mode, the cursor visible, the alternate screen off: each that the
// terminal has, in that order. Needs the terminal set up (newterm).
std::string leave_screen_sequence();

// A terminal-description string without its delays ("$<5>", "$<2*/>"),
// which only tputs understands; any other "$<" is kept as it is.
std::string without_padding(std::string_view capability);

}  // namespace chooser::console
