// Logical unit numbers of the burial program.
#pragma once

#include "fmtio/fmtio.h"

namespace burial {

inline constexpr int console = fmtio::console_unit;
inline constexpr int input_unit = 9;    // the user's input file
inline constexpr int burial_unit = 10;  // BURIAL.DAT

}  // namespace burial
