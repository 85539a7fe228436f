// The summary of a whole well on standard output: one line per horizon with
// its present-day depth, temperature, TTI and both %Ro, then one line per
// horizon with the time each window threshold is first crossed, in lines
// of at most 80 characters.
#pragma once

#include <span>
#include <string>

#include "well/cli/horizon.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/calibration.h"

namespace well {

std::string well_summary_text(std::span<const Horizon> horizons,
                              std::span<const HorizonMaturity> maturity, const RoLawInfo& law);

// The lines under the summary of a well with measurements (rows not
// empty): the misfit of the file's model and its part of each kind there
// is, to 4 digits, and the number of measurements (a Horner set one), each
// in calibration.csv:
//   Calibration: misfit 3.21 (%Ro 1.02, temperature 0.4, BHT 1.79)
//   over 9 measurements, each in calibration.csv
std::string calibration_summary_text(std::span<const CalibrationRow> rows);

}  // namespace well
