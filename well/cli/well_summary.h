// The summary of a whole well on standard output: one line per horizon with
// its present-day depth, temperature, TTI and both %Ro, then one line per
// horizon with the time each window threshold is first crossed, in lines
// of at most 80 characters.
#pragma once

#include <span>
#include <string>

#include "well/cli/horizon.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

std::string well_summary_text(std::span<const Horizon> horizons,
                              std::span<const HorizonMaturity> maturity, const RoLawInfo& law);

}  // namespace well
