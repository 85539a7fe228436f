/*
 * Searches the unit box in three steps that a caller chains. box_design lays out the points, the
 * caller evaluates its objective at them, design_starts ranks those values and picks starting
 * indices, and minimise_in_box refines one start with NLopt. The functions share no state and use
 * no random numbers, so the same inputs give the same design and starts. The values passed to
 * design_starts must be in the order of the design's points.
 */
#include "well/study/fit_search.h"

#include <algorithm>
#include <array>
#include <nlopt.hpp>
#include <stdexcept>

namespace well::study {

namespace {

// The first primes, one Halton base per dimension.
constexpr std::array<unsigned, design_max_dimensions> halton_bases = {2, 3, 5, 7, 11, 13};

// The radical inverse of i in `base`: its digits mirrored about the point.
double radical_inverse(std::size_t i, unsigned base) {
  // Digits are taken from the lowest up, each weighing 1/base of the one before: i = 6 in base 2
  // (110) gives 0 + 0.25 + 0.125 = 0.375.
  double value = 0;
  double scale = 1.0 / base;
  for (; i > 0; i /= base, scale /= base) value += static_cast<double>(i % base) * scale;
  return value;
}

// Gives 0 when the full grid would exceed design_max_points, which box_design takes as the signal
// for the Halton sequence. Three dimensions give 343 points; four would give 2401, so they give 0.
std::size_t grid_size(std::size_t dimensions) {
  std::size_t count = 1;
  for (std::size_t d = 0; d < dimensions; ++d) {
    count *= design_grid_points;
    if (count > design_max_points) return 0;
  }
  return count;
}

struct ObjectiveData {
  const BoxObjective* objective;
};

double nlopt_objective(const std::vector<double>& x, std::vector<double>& /*gradient*/,
                       void* data) {
  return (*static_cast<ObjectiveData*>(data)->objective)(x);
}

}  // namespace

std::vector<std::vector<double>> box_design(std::size_t dimensions) {
  if (dimensions == 0 || dimensions > design_max_dimensions)
    throw std::invalid_argument("box_design: 1 to 6 dimensions");
  std::vector<std::vector<double>> points;
  if (const std::size_t count = grid_size(dimensions); count > 0) {
    points.reserve(count);
    // The digits of n in base 7 are the grid coordinates, the first dimension running fastest: in
    // two dimensions n = 9 has digits 2 and 1, giving (2/6, 1/6).
    for (std::size_t n = 0; n < count; ++n) {
      std::vector<double> x(dimensions);
      std::size_t rest = n;
      for (std::size_t d = 0; d < dimensions; ++d, rest /= design_grid_points)
        x[d] = static_cast<double>(rest % design_grid_points) / (design_grid_points - 1);
      points.push_back(std::move(x));
    }
    return points;
  }
  // The Halton sequence from its first point (index 1: index 0 is the
  // corner at the origin).
  points.reserve(design_max_points);
  for (std::size_t n = 1; n <= design_max_points; ++n) {
    std::vector<double> x(dimensions);
    for (std::size_t d = 0; d < dimensions; ++d) x[d] = radical_inverse(n, halton_bases[d]);
    points.push_back(std::move(x));
  }
  return points;
}

std::vector<std::size_t> design_starts(const std::vector<std::vector<double>>& design,
                                       std::span<const double> values, std::size_t count) {
  const std::size_t n = design.size();
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  // Stable, so equal values keep the design's order. A NaN among the values would break the
  // ordering the sort requires, hence the finite no_number_objective.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  const auto distance = [&](std::size_t a, std::size_t b) {
    double sum = 0;
    for (std::size_t d = 0; d < design[a].size(); ++d)
      sum += (design[a][d] - design[b][d]) * (design[a][d] - design[b][d]);
    return sum;
  };
  // Whether no one of the point's nearest neighbours is better.
  const auto local_minimum = [&](std::size_t i) {
    std::vector<std::size_t> others;
    for (std::size_t j = 0; j < n; ++j)
      if (j != i) others.push_back(j);
    // A design with few points may have fewer than 2k others, and partial_sort must not run past
    // them.
    const std::size_t neighbours = std::min(others.size(), 2 * design[i].size());
    std::partial_sort(
        others.begin(), others.begin() + static_cast<std::ptrdiff_t>(neighbours), others.end(),
        [&](std::size_t a, std::size_t b) { return distance(i, a) < distance(i, b); });
    for (std::size_t m = 0; m < neighbours; ++m)
      if (values[others[m]] < values[i]) return false;
    return true;
  };
  std::vector<std::size_t> starts;
  for (const std::size_t i : order) {
    if (starts.size() >= count) break;
    if (starts.empty() || local_minimum(i)) starts.push_back(i);
  }
  return starts;
}

std::vector<double> minimise_in_box(const BoxObjective& objective, std::span<const double> start,
                                    const MinimiserLimits& limits) {
  const auto n = static_cast<unsigned>(start.size());
  nlopt::opt minimiser(nlopt::LN_BOBYQA, n);
  minimiser.set_lower_bounds(std::vector<double>(n, 0.0));
  minimiser.set_upper_bounds(std::vector<double>(n, 1.0));
  // NLopt keeps only the pointer to this, so it must outlive the call to optimize.
  ObjectiveData data{&objective};
  minimiser.set_min_objective(nlopt_objective, &data);
  minimiser.set_xtol_rel(limits.xtol_rel);
  minimiser.set_xtol_abs(limits.xtol_abs);
  minimiser.set_maxeval(limits.max_evaluations);
  minimiser.set_initial_step(limits.initial_step);
  std::vector<double> x(start.begin(), start.end());
  double value = 0;
  try {
    minimiser.optimize(x, value);
  } catch (const nlopt::roundoff_limited&) {
    // Rounding stopped it: x is the best it found, as good as can be told.
  }
  for (double& v : x) v = std::clamp(v, 0.0, 1.0);
  return x;
}

}  // namespace well::study
