// The study of a whole well as burial-well runs it (--fit, --sweep, --plot):
// on the well the run has read, after horizons.csv and windows.csv, its
// files joining the run's set and the pictures listed, to be
// named once the set is in place. After a fit, the fitted model in full:
// its horizons and windows (fit-horizons.csv, fit-windows.csv, in the
// layouts of horizons.csv and windows.csv) and its summary under the fit's
// report.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "output/output_set.h"
#include "well/cli/command_line.h"
#include "well/cli/well_input.h"
#include "well/maturity/horizon_maturity.h"
#include "well/study/study_command.h"

namespace well {

// The exit status: 0 when done or nothing is asked, 1 when a picture
// cannot be drawn (the message on err). Throws InputError (data) for a fit
// that finds no misfit, output::OutputError for a file that cannot be made.
int study_well(const WellInput& well, const CommandLine& line, const RoLawInfo& law,
               std::ostream& out, std::ostream& err, output::OutputSet& files,
               std::vector<study::DrawnPicture>& drawn);

}  // namespace well
