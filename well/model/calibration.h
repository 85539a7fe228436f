// How well a model fits what was measured in the well: vitrinite reflectance
// in log space, temperatures in C, bottom-hole temperatures corrected first.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace well {

struct Misfit {
  double ro_log_rms = 0;         // rms of ln(model %Ro) - ln(measured %Ro)
  double temperature_rms_c = 0;  // rms of model - measured temperature, C
  // ro_log_rms / 0.1 + temperature_rms_c / 5 (each over a typical
  // measurement error), or the one of them that has points.
  double combined = 0;
  std::size_t ro_points = 0, t_points = 0;
};

// Modelled against measured at the measured depths: Easy%Ro, or with
// ro_from_tti the %Ro of the TTI by law, against each ro; the present-day
// temperature against each temperature and each BHT corrected as
// corrected_temperatures gives.
Misfit misfit(const WellFile& well, const ModelOptions& options, RoLaw law,
              bool ro_from_tti = false);

// One BHT reading: time since circulation stopped and, when known, the time
// the mud circulated, both in hours.
struct BhtReading {
  double temperature_c = 0;
  double hours_since_circulation = 0;
  double circulation_hours = 0;
};

// The Horner abscissa of a reading, ln((tc + ts) / ts).
double horner_abscissa(const BhtReading& reading);

// Whether the readings' abscissae differ (beyond rounding), so that a
// straight line passes through them: not when every reading lies at one
// ln((tc + ts) / ts), its times since circulation in proportion to its
// circulation times.
bool horner_line_exists(std::span<const BhtReading> readings);

// The formation temperature from two or more readings at one depth: the
// straight line of BHT against ln((tc + ts) / ts), extrapolated to infinite
// shut-in time (ln 1 = 0). Meaningless unless horner_line_exists.
double horner_corrected_temperature(std::span<const BhtReading> readings);

// The temperature to add to one BHT logged at depth_m (metres), when no
// Horner set exists.
double empirical_bht_correction(double depth_m);

struct CorrectedTemperature {
  double depth = 0;  // file units
  double depth_km = 0;
  double temperature_c = 0;
  bool horner = false;  // false: empirical correction
};

// The well's BHTs as they are corrected: readings at one depth that all
// give a circulation time and at least two shut-in times form one Horner
// set (one temperature); every other reading is corrected on its own by
// empirical_bht_correction.
struct BhtSet {
  std::vector<std::size_t> members;  // indices into WellFile::bhts, in file order
  bool horner = false;
};
std::vector<BhtSet> bht_sets(const WellFile& well);

// The well's BHTs as formation temperatures, one per set of bht_sets.
std::vector<CorrectedTemperature> corrected_temperatures(const WellFile& well);

// A Horner set through which no line passes (horner_line_exists), named by
// the line of its last reading, its other lines in the message.
std::optional<WellFileError> check_horner_sets(const WellFile& well);

}  // namespace well
