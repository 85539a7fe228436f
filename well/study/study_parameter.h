// The parameters of the model that fits, sweeps, priors and posteriors
// vary, each with one meaning wherever it is named:
//   gradient     a factor on the gradient of every gradient regime
//   gradient@N   the gradient of regime N (C/km; N counts the regimes from the oldest, 1-based)
//   heatflow     a factor on the heat flow of every heat-flow regime
//   heatflow@N   the heat flow of regime N (mW/m2)
//   surface      the surface temperature of every regime (C)
//   surface@N    the surface temperature of regime N (C)
//   erosion:N    the thickness of erosion N (in the file's units)
// A regime given a value of its own is left out of the factor.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "well/model/well_model.h"

namespace well::study {

// A refusal: the message (without the program's name) and the exit status
// (2: the command line is wrong, 1: it does not fit the well file).
struct StudyError {
  int status;
  std::string message;
};

struct StudyParameter {
  enum class Kind { gradient, heatflow, surface, erosion };
  Kind kind = Kind::gradient;
  // The regime (gradient, heatflow, surface) or the erosion (1-based); 0
  // for gradient, heatflow and surface: every regime.
  int index = 0;

  bool operator==(const StudyParameter&) const = default;
};

// gradient, gradient@2, heatflow, surface@1, erosion:3, ...
std::string parameter_name(const StudyParameter& parameter);
// In words: "gradient factor", "gradient of regime 2", "thickness of erosion 1".
std::string describe_parameter(const StudyParameter& parameter);
// The unit of its values: "" for a factor, "C/km", "mW/m2", "C", "m" or "ft".
std::string parameter_unit(const StudyParameter& parameter, const WellFile& file);

// The name as the options and the well file's prior lines write it; the
// refusal (status 2) names `option`.
std::variant<StudyParameter, StudyError> parse_parameter(std::string_view name,
                                                         std::string_view option);

// The value put into the model's options.
void apply_value(const StudyParameter& parameter, double value, ModelOptions& options);
// Several parameters' values at once, the i-th value to the i-th parameter.
void apply_values(std::span<const StudyParameter> parameters, std::span<const double> values,
                  ModelOptions& options);

// Whether the value means something for the parameter, whatever the well: a
// factor above 0, a gradient of 0 C/km or more, a heat flow above 0, a
// surface temperature not below absolute zero, a thickness of 0 or more.
// The message says what the value must be.
std::optional<std::string> value_fault(const StudyParameter& parameter, double value);
// The least and greatest values that mean something (the greatest infinite).
struct ValueBounds {
  double low;
  double high;
  bool low_open;  // the low value itself is not allowed (factors, heat flows)
};
ValueBounds meaningful_bounds(const StudyParameter& parameter);

// Refuses (status 1) a parameter the well does not have: a factor on
// regimes of a kind it has none of, a regime or erosion beyond its own, a
// regime's gradient where the regime is a heat-flow one or the reverse.
std::optional<StudyError> check_parameter(const StudyParameter& parameter, const WellFile& file,
                                          std::string_view option);
// Refuses (status 2) a parameter named twice.
std::optional<StudyError> check_distinct(std::span<const StudyParameter> parameters,
                                         std::string_view option);

// The parameter's value in the file's own model: 1 for a factor, the
// regime's gradient, heat flow or surface temperature, the erosion's
// thickness; for `surface` the youngest regime's.
double file_value(const StudyParameter& parameter, const WellFile& file);

// The least value the well takes: for an erosion, the total of the units
// the file's own thickness removes entirely (they stay gone whatever the
// thickness: erosion_plan.h); the low end of meaningful_bounds for the
// others.
double least_accepted(const StudyParameter& parameter, const WellFile& file);
// The greatest value the well takes: for an erosion, infinity when a unit
// remains below the ones the file's thickness removes entirely (its upper
// part gives the rest), else their total; infinity for the others.
double greatest_accepted(const StudyParameter& parameter, const WellFile& file);

// The interval a fit searches when the command line gives none: a factor
// from 0.3 to 3; a regime's gradient or heat flow from 0.3 to 3 times the
// file's; a surface temperature 15 C either side of the file's; an erosion
// from its least_accepted to five times the file's thickness, or to 5000 m
// (or 5000 ft in a file in feet) when the file gives none, and no more than
// its greatest_accepted.
struct FitBounds {
  double low;
  double high;
};
FitBounds default_bounds(const StudyParameter& parameter, const WellFile& file);

}  // namespace well::study
