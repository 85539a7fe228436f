// The summary of a run on a path or a history file, on standard output
// (a whole well has its own, well_summary.h): for each horizon its state at
// the last point of its path (today, for a history that reaches 0 M.A.) and
// when each window threshold is first crossed, in lines of at most 80
// characters.
#pragma once

#include <span>
#include <string>

#include "well/cli/horizon.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

std::string path_summary_text(std::span<const Horizon> horizons,
                              std::span<const HorizonMaturity> maturity, const RoLawInfo& law);

}  // namespace well
