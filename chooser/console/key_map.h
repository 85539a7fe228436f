// Keys as the terminal delivers them, turned into keys as the PC delivers
// them: Enter 0x0D, Backspace 0x08, Ctrl-C as the user break, Ctrl-D as end
// of input, typed Unicode characters as code page 437, and the keys without
// a character as their PC scan codes.
#pragma once

#include <optional>

#include "chooser/console/console.h"

namespace chooser::console {

// A typed character; nullopt for one the code page does not hold.
std::optional<DeviceKey> key_from_char(char32_t ch);
// A curses function key code (KEY_UP, KEY_F(1), ...); nullopt for one
// without a PC equivalent.
std::optional<DeviceKey> key_from_curses(int code);

}  // namespace chooser::console
