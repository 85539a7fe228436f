// A whole well as an input of burial-well (burial-well WELL): the well file
// read, parsed and checked once, with the model's options from the command
// line, into one value; the horizons that the writers take and the study
// (well_study.h) are both made from it.
#pragma once

#include <ostream>
#include <vector>

#include "well/cli/command_line.h"
#include "well/cli/horizon.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace well {

struct WellInput {
  WellFile file;         // its names printable, as every output shows them
  ModelOptions options;  // the command line's (--compaction)
};

// The well of the command line, with its warnings written to `warnings`.
// Throws InputError: data when the well file is missing or wrong, or the
// options (the study's among them) do not fit it.
WellInput read_well_input(const CommandLine& line, std::ostream& warnings);

// The horizons of the well's model, youngest top first, the base of the
// oldest unit last.
std::vector<Horizon> well_horizons(const WellInput& well);

}  // namespace well
