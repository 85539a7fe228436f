// A run with a file of points: the consultation with the data's evidence on
// the screen, the report, the grid and the plot.
#pragma once

#include <ostream>

#include "chooser/cli/command_line.h"

namespace chooser::cli {

// Reads the file, says what the options ask for and gives the exit status:
// 1 when the file cannot be read or holds no points, or an output cannot be
// written (the grid and the plot file are then both left as they were).
int run_with_data(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace chooser::cli
