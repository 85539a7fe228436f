// The case tables of code page 437 used for answers typed by the user.
#pragma once

#include <array>
#include <cstdint>

namespace chooser::console {

// For each character, its upper-case form: 'a'..'z' and the accented
// letters of the code page (several become a plain capital).
extern const std::array<std::uint8_t, 256> upper_case_table;

// For each character, its lower-case form: 'A'..'Z' and the capitals of the
// code page that have a lower-case partner.
extern const std::array<std::uint8_t, 256> lower_case_table;

}  // namespace chooser::console
