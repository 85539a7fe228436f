// The study's command-line values: what --fit, --sweep, --shard and
// --threads say, read from their text, and the values a sweep steps through.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "well/model/well_model.h"
#include "well/study/study_parameter.h"

namespace well::study {

// A StudyError met while the study runs (a fit whose every model gives a
// misfit that is no number), thrown up to the command, which reports it as
// it does the refusals before the run.
class StudyFailure : public std::runtime_error {
 public:
  explicit StudyFailure(StudyError error)
      : std::runtime_error(error.message), error_(std::move(error)) {}
  const StudyError& error() const { return error_; }

 private:
  StudyError error_;
};

// One parameter's range of a sweep, NAME=FROM:TO:STEP, FROM and TO
// included.
struct SweepAxis {
  StudyParameter parameter;
  double from = 0;
  double to = 0;
  double step = 1;
  int decimals = -1;  // decimal places the values are rounded to (-1: none)
};

// --sweep NAME=FROM:TO:STEP[,NAME=FROM:TO:STEP]: one parameter, or two
// distinct ones and the grid of every pair of their values, the second
// parameter varying fastest.
inline constexpr std::size_t max_sweep_parameters = 2;
struct SweepSpec {
  std::vector<SweepAxis> axes;  // one or two
};

// One parameter of --fit NAME[=LOW:HIGH][,NAME[=LOW:HIGH]...]: the interval
// searched when the command line gives one; else the well's default_bounds.
struct FitTarget {
  StudyParameter parameter;
  std::optional<FitBounds> bounds;
};

// The interval the fit searches for the target in the well: its own, or
// default_bounds.
FitBounds fit_bounds(const FitTarget& target, const WellFile& file);

// The most parameters one fit searches at once.
inline constexpr std::size_t max_fit_parameters = 6;

// --shard K/N: the K-th (1-based) of N parts.
struct Shard {
  std::size_t index = 1;
  std::size_t count = 1;
};

// The values of each range at both ends must each mean something for the
// parameter (value_fault: a factor above 0, a surface temperature not below
// absolute zero, ...); the values between lie in the same range.
std::variant<SweepSpec, StudyError> parse_sweep_spec(std::string_view text);
// 1 to max_fit_parameters parameters, each named once, each LOW below its
// HIGH and both meaning something for the parameter (value_fault); a
// refusal (status 2) names --fit and the part of its value that is wrong.
std::variant<std::vector<FitTarget>, StudyError> parse_fit_spec(std::string_view text);
std::variant<Shard, StudyError> parse_shard(std::string_view text);
// --threads N, N at least 1.
std::variant<unsigned, StudyError> parse_threads(std::string_view text);

// The most values one sweep may step through: of one parameter, or
// pairs of values of two.
inline constexpr std::size_t max_sweep_values = 100'000'000;

// How many values FROM, FROM + STEP, ... up to TO hold: TO is counted when
// it lies within a billionth of a step of a multiple, so that rounding in
// FROM, TO and STEP neither drops nor adds the last value.
std::size_t sweep_value_count(const SweepAxis& axis);
// The i-th value, FROM + i STEP, rounded to the decimals of the text.
double sweep_value(const SweepAxis& axis, std::size_t i);
// Every value of the range, in order.
std::vector<double> sweep_values(const SweepAxis& axis);

// The points of the grid: their number; the value indices of the i-th,
// one per parameter, the last parameter's running fastest; its values.
using SweepIndices = std::array<std::size_t, max_sweep_parameters>;
using SweepPoint = std::array<double, max_sweep_parameters>;
std::size_t sweep_point_count(const SweepSpec& spec);
SweepIndices sweep_indices(const SweepSpec& spec, std::size_t i);
SweepPoint sweep_point_at(const SweepSpec& spec, const SweepIndices& indices);
SweepPoint sweep_point(const SweepSpec& spec, std::size_t i);
// The point's values put into the model's options.
void apply_point(const SweepSpec& spec, const SweepPoint& point, ModelOptions& options);
// The point in words, each value with its unit in the file:
// "gradient 1.1, erosion:1 1200 m".
std::string point_text(const SweepSpec& spec, const SweepPoint& point, const WellFile& file);

// The part [begin, end) of count values that a shard runs: N contiguous
// parts whose sizes differ by one at most, in order.
struct IndexRange {
  std::size_t begin;
  std::size_t end;
};
IndexRange shard_range(std::size_t count, const Shard& shard);

}  // namespace well::study
