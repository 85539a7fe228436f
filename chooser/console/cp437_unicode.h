// Code page 437 and Unicode: the glyph of every code-page-437 character and
// the way back for characters typed at a Unicode keyboard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace chooser::console {

// The Unicode character shown for each of the 256 code-page-437 characters.
// 0x00 shows as a blank.
extern const std::array<char32_t, 256> cp437_to_unicode;

// The code-page-437 character of a typed Unicode character: ASCII as itself,
// the characters of the upper half of the code page as their code; nullopt for
// a character the code page does not hold.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

}  // namespace chooser::console
