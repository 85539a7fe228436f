// The whole chooser program, from the first introduction page to its end.
#pragma once

#include "console/console.h"

namespace chooser {

// Returns only by console::ProgramEnd.
void run_chooser(console::Console& console);

}  // namespace chooser
