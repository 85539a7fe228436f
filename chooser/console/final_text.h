// The text of a screen as UTF-8 lines, printed after the terminal is given
// back so that the last screen (the closing "Program interrupted", an error
// message) stays readable once the full-screen mode is left.
#pragma once

#include <string>

#include "console/console.h"

namespace console {

// UTF-8 of a Unicode character.
std::string utf8(char32_t ch);

// The rows up to the last one that is not blank, each without trailing
// blanks and ended by a newline; empty for a blank screen.
std::string final_text(const Screen& screen);

}  // namespace console
