/*
 * Turns the text of --fit, --sweep, --shard and --threads into typed values, or into a StudyError
 * of status 2 at the first fault found. A SweepSpec keeps ranges, not values: sweep_point goes
 * from a point's number to its indices and from these to its values, so a point can be computed
 * without the ones before it. That lets shard_range deal out plain runs of numbers. apply_point
 * then puts a point's values into the model's options.
 */
#include "well/study/study_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "text/number_text.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

// The whole text must be the number: from_chars skips no spaces and takes no plus sign, so "", "
// 3", "+3" and "12x" give nothing, as does a number too large for Int. With an unsigned Int, "-1"
// gives nothing too.
template <class Int>
std::optional<Int> read_integer(std::string_view text) {
  Int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// Decimal places written in a number's text; -1 with an exponent.
int decimals_of(std::string_view text) {
  if (text.find_first_of("eE") != std::string_view::npos) return -1;
  const auto dot = text.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// One range, NAME=FROM:TO:STEP; `whole` names it in the messages.
std::variant<SweepAxis, StudyError> parse_sweep_axis(std::string_view text,
                                                     const std::string& whole) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return StudyError{2, whole + ": expected NAME=FROM:TO:STEP"};
  auto parameter = parse_parameter(text.substr(0, eq), "--sweep");
  if (auto* error = std::get_if<StudyError>(&parameter)) return *error;
  SweepAxis axis;
  axis.parameter = std::get<StudyParameter>(parameter);

  std::string_view range = text.substr(eq + 1);
  std::string_view fields[3];
  for (int i = 0; i < 3; ++i) {
    const auto colon = range.find(':');
    // The first two fields must end in a colon and the last must not: "1:2" is refused at the
    // second field, "1:2:3:4" at the third.
    if ((i < 2) != (colon != std::string_view::npos))
      return StudyError{2, whole + ": expected FROM:TO:STEP, three numbers"};
    fields[i] = range.substr(0, colon);
    range = i < 2 ? range.substr(colon + 1) : std::string_view{};
  }
  const char* names[3] = {"FROM", "TO", "STEP"};
  double values[3] = {};
  for (int i = 0; i < 3; ++i) {
    const auto value = text::parse_number(fields[i]);
    if (!value)
      return StudyError{
          2, whole + ": " + names[i] + " '" + std::string(fields[i]) + "' is not a number"};
    values[i] = *value;
  }
  axis.from = values[0];
  axis.to = values[1];
  axis.step = values[2];
  if (axis.step <= 0) return StudyError{2, whole + ": STEP must be greater than 0"};
  if (axis.to < axis.from) return StudyError{2, whole + ": TO is less than FROM"};
  axis.decimals = 0;
  for (const auto& field : fields) {
    const int d = decimals_of(field);
    // The most places among the three texts win, and a single exponent turns rounding off for
    // good: 1:2:0.25 gives 2, 1:2:1e-1 gives -1.
    axis.decimals = (d < 0 || axis.decimals < 0) ? -1 : std::max(axis.decimals, d);
  }
  if (axis.decimals > 12) axis.decimals = -1;
  // Tested on the double, before sweep_value_count converts the quotient to an integer: a double
  // beyond the range of size_t has no defined conversion.
  if ((axis.to - axis.from) / axis.step >= static_cast<double>(max_sweep_values))
    return StudyError{2, whole + ": more than " + std::to_string(max_sweep_values) + " values"};
  // The far end is the last value the steps reach, which may fall short of TO: 1:2:0.3 ends at
  // 1.9.
  for (const std::size_t end : {std::size_t{0}, sweep_value_count(axis) - 1}) {
    if (const auto fault = value_fault(axis.parameter, sweep_value(axis, end)))
      return StudyError{2, whole + ": " + *fault};
  }
  return axis;
}

}  // namespace

std::variant<SweepSpec, StudyError> parse_sweep_spec(std::string_view text) {
  const std::string whole = "--sweep " + std::string(text);
  SweepSpec spec;
  std::vector<StudyParameter> parameters;
  std::size_t points = 1;
  // The bound is <= so that a comma at the very end, or an empty text, still yields one empty
  // range, which is then refused. After the last range, begin is size + 1 and the loop ends.
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t comma = std::min(text.find(',', begin), text.size());
    if (spec.axes.size() == max_sweep_parameters)
      return StudyError{2, whole + ": at most " + std::to_string(max_sweep_parameters) +
                               " parameters, NAME=FROM:TO:STEP,NAME=FROM:TO:STEP"};
    const std::string_view range = text.substr(begin, comma - begin);
    // A range is named on its own, unless it is empty ("gradient=1:2:1,").
    auto axis = parse_sweep_axis(range, range.empty() ? whole : "--sweep " + std::string(range));
    if (auto* error = std::get_if<StudyError>(&axis)) return *error;
    spec.axes.push_back(std::get<SweepAxis>(axis));
    parameters.push_back(spec.axes.back().parameter);
    points *= sweep_value_count(spec.axes.back());  // each at most max_sweep_values
    begin = comma + 1;
  }
  if (auto error = check_distinct(parameters, "--sweep")) return *std::move(error);
  if (points > max_sweep_values)
    return StudyError{2, whole + ": " + std::to_string(points) + " pairs of values, more than " +
                             std::to_string(max_sweep_values)};
  return spec;
}

namespace {

// NAME or NAME=LOW:HIGH, one item of --fit's list.
std::variant<FitTarget, StudyError> parse_fit_target(std::string_view item) {
  const std::string named = "--fit " + std::string(item);
  const auto eq = item.find('=');
  // Without '=', eq is npos and substr takes the whole item as the name.
  auto parameter = parse_parameter(item.substr(0, eq), "--fit");
  if (auto* error = std::get_if<StudyError>(&parameter)) return *error;
  FitTarget target{std::get<StudyParameter>(parameter), std::nullopt};
  if (eq == std::string_view::npos) return target;

  const std::string_view range = item.substr(eq + 1);
  const auto colon = range.find(':');
  if (colon == std::string_view::npos || range.find(':', colon + 1) != std::string_view::npos)
    return StudyError{2, named + ": expected NAME=LOW:HIGH, two numbers"};
  const std::string_view fields[2] = {range.substr(0, colon), range.substr(colon + 1)};
  const char* names[2] = {"LOW", "HIGH"};
  double values[2] = {};
  for (int i = 0; i < 2; ++i) {
    const auto value = text::parse_number(fields[i]);
    if (!value)
      return StudyError{
          2, named + ": " + names[i] + " '" + std::string(fields[i]) + "' is not a number"};
    if (const auto fault = value_fault(target.parameter, *value))
      return StudyError{2, named + ": " + names[i] + " " + *fault};
    values[i] = *value;
  }
  // Equal ends are refused too, as they leave nothing to search.
  if (!(values[0] < values[1])) return StudyError{2, named + ": LOW must be less than HIGH"};
  target.bounds = FitBounds{values[0], values[1]};
  return target;
}

}  // namespace

// Bounds from the command line are returned as given; the well file matters only for the default.
FitBounds fit_bounds(const FitTarget& target, const WellFile& file) {
  return target.bounds ? *target.bounds : default_bounds(target.parameter, file);
}

std::variant<std::vector<FitTarget>, StudyError> parse_fit_spec(std::string_view text) {
  std::vector<FitTarget> targets;
  std::vector<StudyParameter> parameters;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    const std::string_view item = text.substr(start, comma - start);
    // An empty item beside a comma is refused here; a wholly empty text goes on to
    // parse_parameter, which refuses it as an unknown parameter.
    if (item.empty() && (comma != std::string_view::npos || start > 0))
      return StudyError{2, "--fit " + std::string(text) +
                               ": expected NAME or NAME=LOW:HIGH before and after each comma"};
    auto target = parse_fit_target(item);
    if (auto* error = std::get_if<StudyError>(&target)) return *error;
    targets.push_back(std::get<FitTarget>(target));
    parameters.push_back(targets.back().parameter);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (targets.size() > max_fit_parameters)
    return StudyError{2, "--fit " + std::string(text) + ": at most " +
                             std::to_string(max_fit_parameters) + " parameters at once"};
  if (auto error = check_distinct(parameters, "--fit")) return *error;
  return targets;
}

std::variant<Shard, StudyError> parse_shard(std::string_view text) {
  const std::string whole = "--shard " + std::string(text);
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return StudyError{2, whole + ": expected K/N"};
  const auto k = read_integer<std::size_t>(text.substr(0, slash));
  const auto n = read_integer<std::size_t>(text.substr(slash + 1));
  if (!k || !n) return StudyError{2, whole + ": expected K/N, two whole numbers"};
  // shard_range divides by N and subtracts 1 from K, so neither may be 0.
  if (*n < 1) return StudyError{2, whole + ": N must be at least 1"};
  if (*k < 1 || *k > *n) return StudyError{2, whole + ": K must be from 1 to N"};
  return Shard{*k, *n};
}

std::variant<unsigned, StudyError> parse_threads(std::string_view text) {
  const auto n = read_integer<unsigned>(text);
  if (!n || *n < 1 || *n > 4096)
    return StudyError{2, "--threads " + std::string(text) + ": expected a whole number from 1"};
  return *n;
}

std::size_t sweep_value_count(const SweepAxis& axis) {
  const double steps = (axis.to - axis.from) / axis.step;
  // The margin is a billionth of a step, or a billionth of the quotient when that is above 1. For
  // 0:0.3:0.1 the quotient is 2.9999999999999996: floor alone would give 2 and lose the value 0.3,
  // while with the margin it gives 3, hence 4 values.
  return static_cast<std::size_t>(std::floor(steps + 1e-9 * std::max(1.0, steps))) + 1;
}

double sweep_value(const SweepAxis& axis, std::size_t i) {
  // Multiplied out from FROM rather than added up step by step, so rounding errors do not pile up.
  // With 0.1:0.5:0.1 and i = 2 the sum is 0.30000000000000004, which rounding to one decimal makes
  // 0.3.
  const double value = axis.from + static_cast<double>(i) * axis.step;
  if (axis.decimals < 0) return value;
  const double scale = std::pow(10.0, axis.decimals);
  return std::round(value * scale) / scale;
}

std::vector<double> sweep_values(const SweepAxis& axis) {
  std::vector<double> values(sweep_value_count(axis));
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = sweep_value(axis, i);
  return values;
}

std::size_t sweep_point_count(const SweepSpec& spec) {
  // A spec without axes has no points, where the bare product would say 1.
  std::size_t count = spec.axes.empty() ? 0 : 1;
  for (const SweepAxis& axis : spec.axes) count *= sweep_value_count(axis);
  return count;
}

SweepIndices sweep_indices(const SweepSpec& spec, std::size_t i) {
  SweepIndices indices{};
  // Reads i as a number whose digits are the indices, the last axis lowest. With 3 and 4 values, i
  // = 6 gives 6 % 4 = 2 for the second axis, then 6 / 4 = 1 for the first: {1, 2}. With one axis
  // the second index stays 0.
  for (std::size_t k = spec.axes.size(); k-- > 0;) {
    const std::size_t count = sweep_value_count(spec.axes[k]);
    indices[k] = i % count;
    i /= count;
  }
  return indices;
}

SweepPoint sweep_point_at(const SweepSpec& spec, const SweepIndices& indices) {
  SweepPoint point{};
  for (std::size_t k = 0; k < spec.axes.size(); ++k)
    point[k] = sweep_value(spec.axes[k], indices[k]);
  return point;
}

SweepPoint sweep_point(const SweepSpec& spec, std::size_t i) {
  return sweep_point_at(spec, sweep_indices(spec, i));
}

void apply_point(const SweepSpec& spec, const SweepPoint& point, ModelOptions& options) {
  // With one axis the second entry of point is only a filler and must not be applied.
  for (std::size_t k = 0; k < spec.axes.size(); ++k)
    apply_value(spec.axes[k].parameter, point[k], options);
}

std::string point_text(const SweepSpec& spec, const SweepPoint& point, const WellFile& file) {
  std::string text;
  for (std::size_t k = 0; k < spec.axes.size(); ++k) {
    const StudyParameter& parameter = spec.axes[k].parameter;
    if (k > 0) text += ", ";
    text += parameter_name(parameter) + " " + text::shortest_text(point[k]);
    if (const std::string unit = parameter_unit(parameter, file); !unit.empty()) text += " " + unit;
  }
  return text;
}

IndexRange shard_range(std::size_t count, const Shard& shard) {
  // The first count % N parts hold one value more than the others.
  const std::size_t size = count / shard.count;
  const std::size_t longer = count % shard.count;
  // bound(k) is where part k ends and part k + 1 begins, so the parts neither overlap nor leave
  // gaps. For 10 values in 3 parts, size is 3 and longer is 1, and the bounds are 0, 4, 7, 10.
  // With fewer values than parts, the last parts are empty.
  const auto bound = [&](std::size_t k) { return k * size + std::min(k, longer); };
  return {bound(shard.index - 1), bound(shard.index)};
}

}  // namespace well::study
