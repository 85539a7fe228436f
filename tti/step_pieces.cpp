/*
 * Divides the straight temperature path between two points into the time spent in each temperature
 * interval. The two ends are first classed by interval and by whether they lie on a boundary;
 * cut_step derives the number of pieces from that, then solves the line for the times of the
 * crossings. Times are ages that fall along the path, so warming has a negative slope. A boundary
 * belongs to the interval above it, which is why warming and cooling count their pieces
 * differently.
 */
#include "tti/step_pieces.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "tti/maturation_constants.h"

namespace tti {

namespace {

constexpr const MaturationConstants& constants = maturation_constants;

// floor(temp / width), exact for every temperature the interval limits
// leave apart; not a number when temp is not.
double raw_index(float temp) {
  return std::floor(static_cast<double>(temp) / static_cast<double>(constants.interval_width));
}

// Boundary k separates intervals k - 1 and k, so the lowest index is excluded: -2690 (k = -269)
// passes, -2700 (k = -270) does not.
bool between_limits(double k) {
  return k > constants.lowest_interval && k <= constants.highest_interval;
}

std::int32_t exponent_of(std::int32_t index) {
  return index - constants.reference_interval;
}

}  // namespace

std::int32_t interval_index(float temp) {
  const double k = raw_index(temp);
  // Negated so that a NaN lands here too and never reaches the integer conversion, which is
  // undefined for it.
  if (!(k > constants.lowest_interval)) {
    return constants.lowest_interval;
  }
  if (k > constants.highest_interval) {
    return constants.highest_interval;
  }
  return static_cast<std::int32_t>(k);
}

bool on_boundary(float temp) {
  // In 32-bit reals throughout: temp - trunc(temp / width) * width.
  const float quotient = temp / constants.interval_width;
  const float whole = std::trunc(quotient);
  const float product = whole * constants.interval_width;
  const float remainder = temp - product;
  return remainder == 0.0F && between_limits(raw_index(temp));
}

void cut_step(float t_start, float temp_start, float t_end, float temp_end,
              std::vector<Piece>& pieces) {
  pieces.clear();
  // Also skips a NaN time, and guarantees that step_time below is not zero.
  if (!(t_end < t_start)) {
    return;
  }
  const double step_time = static_cast<double>(t_end) - static_cast<double>(t_start);
  const auto whole_step = static_cast<float>(std::fabs(step_time));
  const auto slope = static_cast<float>(
      (static_cast<double>(temp_end) - static_cast<double>(temp_start)) / step_time);
  const auto intercept = static_cast<float>(
      static_cast<double>(temp_start) - static_cast<double>(slope) * static_cast<double>(t_start));

  if (!std::isfinite(temp_start) || !std::isfinite(temp_end) || !std::isfinite(slope) ||
      !std::isfinite(intercept)) {
    // No straight temperature path to cut: the whole step counts in the
    // interval of its warmer end, or, with no temperature at all, only
    // takes the time on to the step's end.
    const float warmer = std::fmax(temp_start, temp_end);
    // fmax passes over a single NaN, so this holds only when both temperatures are NaN.
    if (std::isnan(warmer)) {
      pieces.push_back({.piece_duration = whole_step, .factor_exponent = 0, .weighed = false});
    } else {
      pieces.push_back({whole_step, exponent_of(interval_index(warmer))});
    }
    return;
  }

  const std::int32_t k_start = interval_index(temp_start);
  const std::int32_t k_end = interval_index(temp_end);
  // Also taken when a tiny difference rounds to slope 0; time_at would divide by it.
  if (slope == 0.0F) {
    pieces.push_back({whole_step, exponent_of(k_start)});
    return;
  }

  const std::int32_t crossings = std::abs(k_end - k_start);
  const bool start_on_boundary = on_boundary(temp_start);
  const bool end_on_boundary = on_boundary(temp_end);
  const bool warming = slope < 0.0F;
  // Warming from 100 to 120 enters intervals 10 and 11 but only touches 12: two crossings, two
  // pieces. Cooling from 125 to 100 has two crossings and spends time in 12, 11 and 10: three
  // pieces.
  const std::int32_t piece_count =
      crossings + ((warming ? end_on_boundary : start_on_boundary) ? 0 : 1);

  const auto width = static_cast<double>(constants.interval_width);
  const auto slope_d = static_cast<double>(slope);
  const auto intercept_d = static_cast<double>(intercept);
  // Time at which the path reaches the lower boundary of interval k.
  const auto time_at = [&](std::int32_t k) { return (width * k - intercept_d) / slope_d; };
  const double whole_interval = std::fabs(width / slope_d);

  pieces.reserve(static_cast<std::size_t>(piece_count));
  for (std::int32_t j = 1; j <= piece_count; ++j) {
    double duration = whole_interval;
    if (j == 1 && !start_on_boundary) {
      duration = std::fabs(time_at(warming ? k_start + 1 : k_start) - t_start);
    }
    if (j == piece_count && !end_on_boundary) {
      duration = std::fabs(t_end - time_at(warming ? k_end : k_end + 1));
    }
    // Neither end rule fits a step inside one interval: from 103 to 107 over 10 Ma the last one
    // measures back to 100 degrees and gives 17.5.
    if (piece_count == 1 && !start_on_boundary && !end_on_boundary && k_start == k_end) {
      duration = std::fabs(step_time);
    }
    std::int32_t index = 0;
    if (warming) {
      index = k_start + j - 1;
    } else {
      // Cooling from a boundary leaves its interval at once: from 120 the first piece is in 11,
      // not 12.
      index = start_on_boundary ? k_start - j : k_start - j + 1;
    }
    pieces.push_back({static_cast<float>(duration), exponent_of(index)});
  }
}

}  // namespace tti
