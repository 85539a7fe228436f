// Whether the three files of a directory come from one whole run of
// burial. A run empties BURIAL.DAT first, writes it while the history
// comes in and closes it before it writes MATURE.DAT and MONI.DAT, every
// line ended by CR LF. A run broken off leaves whole records, but
// BURIAL.DAT may then be newer than the other two, or end elsewhere, and
// the others may be empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "burial/files/run_lines.h"

namespace burial {

// When each file was last written, in whole seconds since the epoch;
// nullopt where it is not known.
struct RunTimes {
  std::optional<std::int64_t> burial, mature, moni;
};

// Seconds BURIAL.DAT may be newer than the other two: file systems with
// coarse time stamps, and copies made in any order.
inline constexpr std::int64_t run_time_slack_s = 2;

// One message for each thing that shows the files were not written by one
// whole run ("MONI.DAT is empty", "BURIAL.DAT ends at 0.00 M.A.,
// MATURE.DAT at 60.00 M.A."), in the order: empty files, time stamps, the
// lines of each file in turn (the first fault of a file's records, the
// first line without CR LF), then how the files end against each other.
// None for a whole run.
std::vector<std::string> run_problems(const RunFiles& files, const RunTimes& times);

}  // namespace burial
