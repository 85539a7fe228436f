// What the terminal description says. Kept apart because <term.h> defines
// macros (bell, cursor_visible, ...) that clash with ordinary names.
#pragma once

namespace chooser::console {

// True when the terminal switches to a screen of its own for full-screen
// programs (so the last screen is gone once the program leaves it).
bool has_alternate_screen();

enum class TerminalType {
  usable,
  unknown,      // no description of that name
  unaddressed,  // no cursor addressing, or a hard-copy terminal
};

// Whether the screen can be driven on a terminal of the type, looked up
// before any screen is set up (and nothing sent to the terminal on fd).
TerminalType check_terminal_type(const char* type, int fd);

}  // namespace chooser::console
