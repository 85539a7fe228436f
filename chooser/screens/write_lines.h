// Writes a block of lines into the current window.
#pragma once

#include <span>
#include <string_view>

#include "chooser/console/console.h"

namespace chooser::screens {

// Every line but the last is followed by a newline, so a block that fills
// the window to its last line does not scroll it.
void write_lines(console::Console& console, std::span<const std::string_view> lines);

}  // namespace chooser::screens
