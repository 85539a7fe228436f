// Escape and the keys whose sequences begin with it. A lone Escape is told
// from the start of a cursor key only by waiting: the Escape delay must hold
// over a slow or remote link, where the rest of a sequence can come later.
#pragma once

namespace chooser::console {

// The Escape delay when ESCDELAY is not set, or set to something that is not
// a number of milliseconds from 0 to max_escape_delay_ms.
inline constexpr int default_escape_delay_ms = 300;
inline constexpr int max_escape_delay_ms = 60000;

// The Escape delay for a value of ESCDELAY (nullptr when not set).
int escape_delay_ms(const char* setting);

// On the ncursesw screen set up: the Escape delay from ESCDELAY, and the
// cursor sequences of both cursor modes (ESC [ A, ESC O A, ...) and the usual
// Home and End forms taken as their keys, whatever the terminal description
// lists.
void set_up_escape_keys();

}  // namespace chooser::console
