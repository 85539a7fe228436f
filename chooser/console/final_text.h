// The text of a screen, printed after the terminal is given back so that the
// last screen (the closing "Program interrupted", an error message) stays
// readable once the full-screen mode is left. It is printed in the locale's
// character set, where characters the set lacks have no line drawing to fall
// back on: they become plain ASCII (+ - | for the frames).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "chooser/console/console.h"

namespace chooser::console {

// How each code-page-437 character is printed, as bytes.
using Glyphs = std::array<std::string, 256>;

// UTF-8 of a Unicode character.
std::string utf8(char32_t ch);

// A Unicode character in the locale's character set (LC_CTYPE); empty when
// the set lacks it.
std::string locale_bytes(char32_t ch);

// Each character as its Unicode equivalent in the encoding that encode
// gives (empty for a character the encoding lacks), else as the plain text
// of its fallback.
Glyphs glyphs_for(const std::function<std::string(char32_t)>& encode);

// The rows up to the last one that is not blank, each cut to width columns
// and without trailing blanks, ended by a newline; empty for a blank screen.
std::string final_text(const Screen& screen, const Glyphs& glyphs, int width);

// final_text in the locale's character set, cut to the width of the terminal
// as it is now (the whole width when it reports none).
std::string final_text_for_terminal(const Screen& screen);

}  // namespace chooser::console
