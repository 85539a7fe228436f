// burial-well --burial-run DIR --plot: the three files a run of burial
// left in DIR, read through burial's own record formats, refused when they
// do not come from one whole run (drawn all the same with --force, what is
// wrong told as warnings), and drawn as the burial-history diagram of the
// run's horizon: in a window when a display is at hand, else (and with
// --svg, --png or -o DIR) to burial-plot.svg and burial-plot.png. Every
// message begins with the name --program-name gives (burial-well when none:
// burial-plot runs it under its own).
#pragma once

#include <ostream>

#include "well/cli/command_line.h"

namespace well {

// The exit status: 0 drawn; 1 a file missing, unreadable or without
// points, a set not from one whole run (without --force), a diagram that
// cannot be drawn or written.
int run_burial_plot(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace well
