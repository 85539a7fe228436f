// A whole well as an input of burial-well (burial-well WELL): the well file
// read and checked, its model run, every horizon handed to the writers; and
// the study (fit, sweep, diagram) run on it after them.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "output/output_set.h"
#include "well/cli/command_line.h"
#include "well/cli/horizon.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

// The horizons of the well of the command line, youngest top first, the
// base of the oldest unit last. Throws InputError: data when the well file
// is missing or wrong, or the options do not fit it.
std::vector<Horizon> read_well_input(const CommandLine& line, std::ostream& warnings);

// Runs what the study options ask for on the well, after horizons.csv and
// windows.csv, its files added to the run's set and the diagram's pictures
// to `drawn`; the exit status (0 when nothing is asked).
int study_well(const CommandLine& line, RoLaw law, std::ostream& out, std::ostream& err,
               output::OutputSet& files, std::vector<std::filesystem::path>& drawn);

}  // namespace well
