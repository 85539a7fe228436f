/*
 * Gives a model parameter, held as a kind and an index, its name, unit, limits and place in the
 * model's options. A name goes through parse_parameter, which knows the spelling alone, and then
 * needs check_parameter to hold it against the well file. value_fault judges a value without the
 * file, and apply_value writes it into ModelOptions. default_bounds starts from what the file
 * itself says (file_value, or the erosion's thickness) and, for an erosion, keeps within the
 * limits of the file's erosion plan. No state is kept between calls.
 */
#include "well/study/study_parameter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "text/number_text.h"
#include "well/maturity/easy_ro_kinetics.h"
#include "well/model/erosion_plan.h"
#include "well/model/value_ranges.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

using Kind = StudyParameter::Kind;

constexpr double factor_low = 0.3;
constexpr double factor_high = 3.0;
constexpr double surface_spread_c = 15.0;
constexpr double erosion_times = 5.0;
constexpr double erosion_default = 5000.0;  // in the file's units

const char* base_name(Kind kind) {
  switch (kind) {
    case Kind::gradient:
      return "gradient";
    case Kind::heatflow:
      return "heatflow";
    case Kind::surface:
      return "surface";
    case Kind::erosion:
      return "erosion";
  }
  return "";
}

// Accepts "0" and "-3" as well, so callers must still test for 1 or more.
std::optional<int> whole_number(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Index 0 makes a factor of gradient and heatflow only; for surface it is a temperature set on
// every regime. Units, limits and defaults test this before they look at the kind, because a
// factor's differ from those of a single regime's value.
bool is_factor(const StudyParameter& parameter) {
  return parameter.index == 0 &&
         (parameter.kind == Kind::gradient || parameter.kind == Kind::heatflow);
}

std::string ordinal_regimes(std::size_t count) {
  return count == 1 ? "1 regime" : std::to_string(count) + " regimes";
}

}  // namespace

// The inverse of parse_parameter: the text reads back as the same parameter, index 0 being written
// as the bare name.
std::string parameter_name(const StudyParameter& parameter) {
  if (parameter.kind == Kind::erosion)
    return std::string("erosion:") + std::to_string(parameter.index);
  std::string name = base_name(parameter.kind);
  if (parameter.index > 0) name += "@" + std::to_string(parameter.index);
  return name;
}

std::string describe_parameter(const StudyParameter& parameter) {
  const std::string regime = "regime " + std::to_string(parameter.index);
  switch (parameter.kind) {
    case Kind::gradient:
      return parameter.index == 0 ? "gradient factor" : "gradient of " + regime;
    case Kind::heatflow:
      return parameter.index == 0 ? "heat-flow factor" : "heat flow of " + regime;
    case Kind::surface:
      return parameter.index == 0 ? "surface temperature" : "surface temperature of " + regime;
    case Kind::erosion:
      return "thickness of erosion " + std::to_string(parameter.index);
  }
  return {};
}

std::string parameter_unit(const StudyParameter& parameter, const WellFile& file) {
  if (is_factor(parameter)) return "";
  switch (parameter.kind) {
    case Kind::gradient:
      return "C/km";
    case Kind::heatflow:
      return "mW/m2";
    case Kind::surface:
      return "C";
    case Kind::erosion:
      return well_in_feet(file) ? "ft" : "m";
  }
  return {};
}

// Judges the spelling alone; whether the well has a regime or erosion N is for check_parameter to
// say.
std::variant<StudyParameter, StudyError> parse_parameter(std::string_view name,
                                                         std::string_view option) {
  const std::string known =
      "expected gradient, gradient@N, heatflow, heatflow@N, surface, surface@N or erosion:N";
  const auto refuse = [&](const std::string& why) {
    return StudyError{2, std::string(option) + " " + std::string(name) + ": " + why};
  };
  if (name.starts_with("erosion:")) {
    // 8 is the length of "erosion:". The number is required: a bare "erosion" falls through to the
    // unknown names below.
    const auto n = whole_number(name.substr(8));
    if (!n || *n < 1) return refuse("N must be a whole number from 1 (the erosion event)");
    return StudyParameter{Kind::erosion, *n};
  }
  const auto at = name.find('@');
  const std::string_view base = name.substr(0, at);
  StudyParameter parameter;
  if (base == "gradient") {
    parameter.kind = Kind::gradient;
  } else if (base == "heatflow") {
    parameter.kind = Kind::heatflow;
  } else if (base == "surface") {
    parameter.kind = Kind::surface;
  } else {
    return StudyError{
        2, std::string(option) + ": unknown parameter '" + std::string(name) + "' (" + known + ")"};
  }
  if (at != std::string_view::npos) {
    const auto n = whole_number(name.substr(at + 1));
    // "surface@0" is refused because index 0 stands for every regime, which is written without
    // '@'.
    if (!n || *n < 1) return refuse("N must be a whole number from 1 (the regime, oldest first)");
    parameter.index = *n;
  }
  return parameter;
}

void apply_value(const StudyParameter& parameter, double value, ModelOptions& options) {
  // Replaces the value already given for this index, or else adds one, so applying point after
  // point to the same options does not lengthen the list. gradient@N and heatflow@N share
  // regime_values, so for the same N the later one wins.
  const auto set = [&](std::vector<IndexedValue>& given) {
    for (IndexedValue& v : given) {
      if (v.index == parameter.index) {
        v.value = value;
        return;
      }
    }
    given.push_back({parameter.index, value});
  };
  switch (parameter.kind) {
    case Kind::gradient:
      if (parameter.index == 0) {
        options.gradient_factor = value;
      } else {
        set(options.regime_values);
      }
      break;
    case Kind::heatflow:
      if (parameter.index == 0) {
        options.heatflow_factor = value;
      } else {
        set(options.regime_values);
      }
      break;
    case Kind::surface:
      if (parameter.index == 0) {
        options.surface_c = value;
      } else {
        set(options.regime_surfaces);
      }
      break;
    case Kind::erosion:
      set(options.erosions);
      break;
  }
}

void apply_values(std::span<const StudyParameter> parameters, std::span<const double> values,
                  ModelOptions& options) {
  // Stops at the end of the shorter list; surplus parameters or values are ignored.
  for (std::size_t i = 0; i < parameters.size() && i < values.size(); ++i)
    apply_value(parameters[i], values[i], options);
}

ValueBounds meaningful_bounds(const StudyParameter& parameter) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  if (is_factor(parameter)) return {0, infinity, true};
  switch (parameter.kind) {
    case Kind::gradient:
      return {0, infinity, false};
    case Kind::heatflow:
      return {0, infinity, true};
    case Kind::surface:
      return {absolute_zero_c, infinity, false};
    case Kind::erosion:
      return {0, infinity, false};
  }
  return {-infinity, infinity, false};
}

std::optional<std::string> value_fault(const StudyParameter& parameter, double value) {
  if (is_factor(parameter)) {
    // NaN fails the comparison and infinity fails isfinite, so both are refused.
    if (value > 0 && std::isfinite(value)) return std::nullopt;
    return text::shortest_text(value) + " is not a factor above 0";
  }
  // Each Kind sets the pointer, which is dereferenced right after the switch: a new Kind needs a
  // case here, or the pointer stays null.
  const ValueRange* range = nullptr;
  switch (parameter.kind) {
    case Kind::gradient:
      range = &gradient_range;
      break;
    case Kind::heatflow:
      range = &heat_flow_range;
      break;
    case Kind::surface:
      range = &surface_temperature_range;
      break;
    case Kind::erosion:
      range = &erosion_thickness_range;
      break;
  }
  if (range->holds(value)) return std::nullopt;
  return outside_text(*range, value);
}

// Expects a parameter as parse_parameter gives it, with regime and erosion numbers from 1; the
// upper limit is tested here. The cases are taken in turn: an erosion, a single regime, then every
// regime at once.
std::optional<StudyError> check_parameter(const StudyParameter& parameter, const WellFile& file,
                                          std::string_view option) {
  const std::string named = std::string(option) + " " + parameter_name(parameter) + ": ";
  if (parameter.kind == Kind::erosion) {
    const int events = erosion_count(file);
    if (parameter.index <= events) return std::nullopt;
    const std::string has = events == 0   ? "no erosion event"
                            : events == 1 ? "1 erosion event"
                                          : std::to_string(events) + " erosion events";
    return StudyError{1, named + "the well has " + has};
  }
  if (parameter.index > 0) {
    // Must come before the indexing below, which finds regime N at N - 1.
    if (static_cast<std::size_t>(parameter.index) > file.regimes.size())
      return StudyError{1, named + "the well has " + ordinal_regimes(file.regimes.size())};
    if (parameter.kind == Kind::surface) return std::nullopt;
    const Regime& regime = file.regimes[static_cast<std::size_t>(parameter.index - 1)];
    const RegimeKind wanted =
        parameter.kind == Kind::gradient ? RegimeKind::gradient : RegimeKind::heatflow;
    if (regime.kind == wanted) return std::nullopt;
    // The message names the form that would fit: gradient@2 on a heat-flow regime answers with
    // heatflow@2.
    const bool is_gradient = regime.kind == RegimeKind::gradient;
    return StudyError{1, named + "regime " + std::to_string(parameter.index) + " (line " +
                             std::to_string(regime.line) + ") is a " +
                             (is_gradient ? "gradient" : "heat-flow") + " regime: use " +
                             (is_gradient ? "gradient@" : "heatflow@") +
                             std::to_string(parameter.index)};
  }
  if (parameter.kind == Kind::surface) return std::nullopt;
  // A factor on regimes of a kind the well does not have changes nothing.
  const bool gradient = parameter.kind == Kind::gradient;
  const RegimeKind wanted = gradient ? RegimeKind::gradient : RegimeKind::heatflow;
  for (const Regime& regime : file.regimes)
    if (regime.kind == wanted) return std::nullopt;
  return StudyError{1,
                    named + "the well has no " + (gradient ? "gradient" : "heat-flow") + " regime"};
}

std::optional<StudyError> check_distinct(std::span<const StudyParameter> parameters,
                                         std::string_view option) {
  // Compares kind and index, not spelling: "gradient@2" and "gradient@02" are the same parameter,
  // while "gradient" and "gradient@2" are distinct. Each is held against those before it, so the
  // error names the first repeat.
  for (std::size_t i = 0; i < parameters.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (parameters[i] == parameters[j])
        return StudyError{
            2, std::string(option) + " " + parameter_name(parameters[i]) + ": named twice"};
  return std::nullopt;
}

double file_value(const StudyParameter& parameter, const WellFile& file) {
  if (parameter.kind == Kind::erosion) return erosion_thickness(file, parameter.index);
  if (is_factor(parameter)) return 1.0;
  // Keeps size() - 1 below from wrapping around.
  if (file.regimes.empty()) return 0;
  // Regimes are numbered from the oldest, so the last one is the youngest and answers for index 0.
  // The std::min below clamps a number beyond the last regime to that regime instead of reading
  // out of range.
  const std::size_t i = parameter.index == 0 ? file.regimes.size() - 1
                                             : static_cast<std::size_t>(parameter.index - 1);
  const Regime& regime = file.regimes[std::min(i, file.regimes.size() - 1)];
  return parameter.kind == Kind::surface ? regime.surface_c : regime.value;
}

FitBounds default_bounds(const StudyParameter& parameter, const WellFile& file) {
  if (is_factor(parameter)) return {factor_low, factor_high};
  if (parameter.kind == Kind::gradient || parameter.kind == Kind::heatflow) {
    const double value = file_value(parameter, file);
    return {factor_low * value, factor_high * value};
  }
  if (parameter.kind == Kind::surface) {
    const double value = file_value(parameter, file);
    // Around 10 C this is -5 to 25. The low end stops at absolute zero, since value_fault's lower
    // limit for a temperature lies there.
    return {std::max(absolute_zero_c, value - surface_spread_c), value + surface_spread_c};
  }
  const double thickness = erosion_thickness(file, parameter.index);
  // Five times 0 would leave no interval to search, hence the fixed default. A file thickness of
  // 300 gives 1500, which the next line lowers if the well takes less.
  const double high = thickness > 0 ? erosion_times * thickness : erosion_default;
  return {least_accepted(parameter, file), std::min(high, greatest_accepted(parameter, file))};
}

namespace {

// The file's own plan of its erosions, with the least and most each takes;
// nothing for a parameter that is no erosion of the well.
std::optional<ErosionPlan> file_plan(const StudyParameter& parameter, const WellFile& file) {
  // The range test also serves the callers, which index the plan's arrays with N - 1.
  if (parameter.kind != Kind::erosion || parameter.index < 1 ||
      parameter.index > erosion_count(file))
    return std::nullopt;
  std::vector<double> thickness;
  for (const Erosion& erosion : file.erosions) thickness.push_back(erosion.thickness);
  auto plan = plan_erosions(file, thickness);
  if (auto* accepted = std::get_if<ErosionPlan>(&plan)) return std::move(*accepted);
  return std::nullopt;  // refused when the file was read
}

}  // namespace

double least_accepted(const StudyParameter& parameter, const WellFile& file) {
  // The plan is worked out anew on each call, so default_bounds has it built twice for an erosion.
  if (const auto plan = file_plan(parameter, file))
    return plan->erosion_least[static_cast<std::size_t>(parameter.index - 1)];
  return meaningful_bounds(parameter).low;
}

double greatest_accepted(const StudyParameter& parameter, const WellFile& file) {
  // Without a plan the result is infinite, and the std::min in default_bounds then keeps its own
  // high end.
  if (const auto plan = file_plan(parameter, file))
    return plan->erosion_most[static_cast<std::size_t>(parameter.index - 1)];
  return meaningful_bounds(parameter).high;
}

}  // namespace well::study
