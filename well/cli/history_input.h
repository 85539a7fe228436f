// A history file of burial, read by burial's own reading (the same
// list-directed reads, regime-change lines, table capacity, feet and shale
// conversions and present-day point), with the answers burial would get at
// its keyboard given on the command line.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "well/cli/horizon.h"

namespace well {

struct HistoryRequest {
  std::filesystem::path file;
  // "S,G": the surface temperature (C) and gradient (C/km) at the start,
  // then one for each regime-change line of the file, in order.
  std::vector<std::string> regimes;
  bool feet = false;     // burial's metric question answered no
  bool shale = false;    // its shale question answered yes
  bool exposed = false;  // its exposure question answered yes
};

// One horizon named "history": the rows of burial's history table, the
// depths of BURIAL.DAT (0 for the present-day point), all 32-bit. Lines
// that burial reports and does not store (a time out of order, a full
// table) are reported on warnings the same way, naming the file and line.
// Throws InputError: usage for a --regime that is no pair of numbers, data
// for a file that cannot be read, a line burial cannot read, too few
// --regime, a history without a point.
Horizon read_history_input(const HistoryRequest& request, std::ostream& warnings);

}  // namespace well
