// How well a model fits what was measured in the well: vitrinite reflectance
// in log space, temperatures in C, bottom-hole temperatures corrected first;
// each measurement over the standard deviation of its error (well_file.h).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace well {

enum class MeasurementKind { ro, temperature, bht };

// One measurement against the model: a %Ro, a temperature, or a set of BHTs
// as bht_sets forms it (a Horner set one row).
struct CalibrationRow {
  MeasurementKind kind = MeasurementKind::ro;
  int line = 0;      // the measurement's; a Horner set's last reading's
  double depth = 0;  // file units
  double depth_km = 0;
  // %Ro, or C: a BHT as logged (of a Horner set the hottest reading, in a
  // set logged in order the last).
  double measured = 0;
  // A BHT's formation temperature: the Horner temperature, or the BHT plus
  // its empirical correction. Nothing for %Ro and temperatures.
  std::optional<double> corrected;
  bool horner = false;
  double modelled = 0;  // Easy%Ro (or the %Ro of the TTI), or C
  // ln modelled - ln measured for %Ro; modelled - measured (corrected, for
  // a BHT) in C.
  double residual = 0;
  double sigma = 0;   // of the residual: ln %Ro, or C
  double misfit = 0;  // (residual / sigma)^2 / 2
};

// The rows of the well's measurements, its %Ro first, then its
// temperatures, then its sets of BHTs, each kind in file order (a set at
// its first reading). The model is the well's run with ModelOptions::probes
// (one probe per %Ro; std::invalid_argument otherwise): modelled is its
// Easy%Ro, or with ro_from_tti the %Ro of the TTI by law, at each ro, and
// its present-day temperature at each temperature and BHT. A Horner set's
// sigma is the largest its readings give, default_bht_sigma_c when none
// gives one.
std::vector<CalibrationRow> calibration_rows(const WellFile& well,
                                             const WellResult& result_with_probes, RoLaw law,
                                             bool ro_from_tti = false);

// The misfit is the negative logarithm of the likelihood of the
// measurements, their errors independent and Gaussian, less its constant:
// the sum of (residual / sigma)^2 / 2 over the rows. Its minimum over a
// parameter, with one kind of measurement whose sigmas are all alike, lies
// where the rms of that kind's residuals is least.
struct Misfit {
  double ro_log_rms = 0;         // rms of ln(model %Ro) - ln(measured %Ro)
  double temperature_rms_c = 0;  // rms of model - measured temperature (and corrected BHT), C
  double ro = 0, temperature = 0, bht = 0;  // each kind's sum of the rows' misfits
  double combined = 0;                      // ro + temperature + bht
  std::size_t ro_points = 0, t_points = 0;  // t_points: temperatures and sets of BHTs
};

// The misfit of rows, as calibration_rows gives them.
Misfit misfit(std::span<const CalibrationRow> rows);

// The misfit of a model already run (with probes): of calibration_rows.
Misfit misfit(const WellFile& well, const WellResult& result_with_probes, RoLaw law,
              bool ro_from_tti = false);

// The misfit of the well's model under options: the model run once, with
// probes.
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
