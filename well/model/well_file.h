// A whole well as read from its text file: title, units, thermal regimes,
// the units (formations) oldest first, erosions, hiatuses and measured data.
// Ages in Ma. Every thickness and depth is converted to km here, once, as
// the file is read (the *_km fields, which the model, the study and the
// checks take); beside it the value as the file gives it, in its units (m
// or ft), which the messages quote and in which the options that replace a
// thickness (an erosion's) are given.
//
// The file: one statement a line, values separated by blanks or commas, "#"
// to the end of the line a comment, blank lines skipped.
//   title TEXT                          (the rest of the line; once)
//   units m | units ft                  (thicknesses and depths; m when absent; once)
//   regime AGE SURFACE_C GRADIENT       (C/km, from AGE on; oldest first)
//   regime AGE SURFACE_C heatflow Q     (mW/m2); the first at or before the oldest unit
//   unit NAME AGE_FROM AGE_TO THICKNESS LITHOLOGY   (oldest first; NAME unique)
//       LITHOLOGY: shale, sandstone, chalk, shaly-sandstone, limestone, siltstone,
//       or a mix NAME:FRACTION,... whose fractions sum to 1 (to 1e-6)
//   erosion AGE_FROM AGE_TO THICKNESS
//   hiatus AGE_FROM AGE_TO
//   ro DEPTH PERCENT [SIGMA]            (SIGMA: of ln %Ro; default_ro_sigma)
//   temperature DEPTH C [SIGMA]         (SIGMA in C; default_temperature_sigma_c)
//   bht DEPTH C HOURS_SINCE [CIRCULATION_HOURS|-] [SIGMA]
//       (SIGMA of the corrected temperature, C; default_bht_sigma_c; "-" for
//       a circulation time not known, so that a SIGMA can follow)
//   prior NAME DISTRIBUTION             (NAME once; DISTRIBUTION the rest of the line)
// Each regime value, erosion thickness, measured value and SIGMA lies in its
// range (value_ranges.h); a Horner set of BHTs must give a line
// (calibration.h). A prior's NAME is one word (no parenthesis) and its
// DISTRIBUTION is not empty; what they mean is the study's to check (it
// names the line).
// A UTF-8 byte-order mark at the start of the text is skipped.
// Units, erosions and hiatuses may not overlap in time; time between them
// with none of them is time without deposition. A unit's thickness is
// today's, except for a unit that erosion removes entirely (see
// erosion_plan.h), whose thickness is as deposited. Measured depths lie
// within today's column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "well/model/lithology.h"

namespace well {

enum class RegimeKind { gradient, heatflow };

// From age_ma on (towards the present) the surface temperature and either a
// gradient (C/km) or a basal heat flow (mW/m2).
struct Regime {
  double age_ma = 0;
  double surface_c = 0;
  RegimeKind kind = RegimeKind::gradient;
  double value = 0;  // C/km or mW/m2
  int line = 0;
};

struct Unit {
  std::string name;
  double age_from_ma = 0, age_to_ma = 0;
  // Today's thickness; for a unit that erosion later removes entirely, its
  // thickness at the end of its deposition.
  double thickness = 0;  // file units
  double thickness_km = 0;
  LithologyMix lithology;
  int line = 0;
};

// Removes thickness (as it was at the time) from the top down, at a steady
// rate from age_from_ma to age_to_ma.
struct Erosion {
  double age_from_ma = 0, age_to_ma = 0;
  double thickness = 0;  // file units
  double thickness_km = 0;
  int line = 0;
};

struct Hiatus {
  double age_from_ma = 0, age_to_ma = 0;
  int line = 0;
};

// The standard deviation of a measurement's error when its line gives none.
//
// %Ro: 0.1 in ln %Ro, about 10 % of the reflectance. Laboratories measuring
// one sample agree to 0.05 %Ro at best and to 0.15 %Ro at worst (K. F.
// DeVanney and R. W. Stanton 1994, Need for standardization of vitrinite
// reflectance measurements, in P. K. Mukhopadhyay and W. G. Dow (eds.),
// Vitrinite Reflectance as a Maturity Parameter, ACS Symposium Series 570,
// chapter 2), a tenth of the reflectances of the oil window (0.5 to 1.3
// %Ro); for the vitrinite dispersed in sedimentary rocks, rather than in
// coal, the ICCP's interlaboratory exercises find the laboratories no
// closer (A. G. Borrego et al. 2006, International Journal of Coal Geology
// 68, 151-170).
inline constexpr double default_ro_sigma = 0.1;
// A temperature: 5 C, a drill-stem test's (the nearest to the formation's
// temperature that a well gives: D. Deming 1989, Application of bottom-hole
// temperature corrections in geothermal studies, Geothermics 18(5/6),
// 775-786).
inline constexpr double default_temperature_sigma_c = 5.0;
// A bottom-hole temperature after its correction: 8 C, the low end of the 8
// to 10 C that corrected BHTs stray from the formation's temperature
// (Deming 1989, above).
inline constexpr double default_bht_sigma_c = 8.0;

// Each measurement's sigma is its line's SIGMA, or the default of its kind
// (sigma_given false).
struct RoMeasurement {
  double depth = 0;  // file units
  double depth_km = 0;
  double percent = 0;
  int line = 0;
  double sigma = default_ro_sigma;  // of ln %Ro
  bool sigma_given = false;
};

struct TemperatureMeasurement {
  double depth = 0;  // file units
  double depth_km = 0;
  double temperature_c = 0;
  int line = 0;
  double sigma = default_temperature_sigma_c;  // C
  bool sigma_given = false;
};

// A bottom-hole temperature as logged, still to be corrected; its sigma is
// that of the corrected temperature.
struct BhtMeasurement {
  double depth = 0;  // file units
  double depth_km = 0;
  double temperature_c = 0;
  double hours_since_circulation = 0;
  std::optional<double> circulation_hours;
  int line = 0;
  double sigma = default_bht_sigma_c;  // C
  bool sigma_given = false;
};

// "prior NAME DISTRIBUTION" as the file gives it: NAME one word (a
// parameter as --fit and --prior name it), DISTRIBUTION the rest of the line
// without its comment and outer blanks (such as "triangular(0, 800, 2000)").
struct PriorStatement {
  std::string name;
  std::string distribution;
  int line = 0;
};

struct WellFile {
  std::string title;
  bool feet = false;              // "units ft"; metres otherwise
  std::vector<Regime> regimes;    // oldest first
  std::vector<Unit> units;        // oldest first
  std::vector<Erosion> erosions;  // oldest first
  std::vector<Hiatus> hiatuses;   // oldest first
  std::vector<RoMeasurement> ro;
  std::vector<TemperatureMeasurement> temperatures;
  std::vector<BhtMeasurement> bhts;
  std::vector<PriorStatement> priors;  // in file order, each NAME once
};

// Where a well file is wrong: its line (1-based; 0 for the file as a whole),
// the field in capitals (e.g. "THICKNESS"), and what is wrong.
struct WellFileError {
  int line = 0;
  std::string field;
  std::string message;
};

// "line 12, THICKNESS: ..." (or "THICKNESS: ..." for line 0).
std::string describe(const WellFileError& error);

std::variant<WellFile, WellFileError> parse_well_file(std::string_view text);

// Kilometres in one unit of the file (0.001 for m, 0.0003048 for ft): the
// one factor by which the reading converts the file's lengths, and an
// option given in them.
double km_per_file_unit(const WellFile& well);

}  // namespace well
