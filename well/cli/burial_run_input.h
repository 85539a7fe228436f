// The three files of a run of burial in a directory, read whole, with the
// times they were last written.
#pragma once

#include <filesystem>
#include <string>

#include "burial/files/run_checks.h"

namespace well {

struct BurialRunInput {
  std::string burial, mature, moni;  // BURIAL.DAT, MATURE.DAT, MONI.DAT
  burial::RunTimes times;
};

// Throws InputError (data) for the first file, in that order, that is
// missing or no plain file ("BURIAL.DAT not found in DIR; run burial here
// first") or cannot be read ("MATURE.DAT is not readable").
BurialRunInput read_burial_run(const std::filesystem::path& dir);

}  // namespace well
