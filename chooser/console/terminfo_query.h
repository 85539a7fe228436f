// What the terminal description says. Kept apart because <term.h> defines
// macros (bell, cursor_visible, ...) that clash with ordinary names.
#pragma once

namespace console {

// True when the terminal switches to a screen of its own for full-screen
// programs (so the last screen is gone once the program leaves it).
bool has_alternate_screen();

}  // namespace console
