#include "well/inference/percentiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace well::inference {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The values that are numbers, moved to the front.
std::span<double> numbers_of(std::span<double> values) {
  const auto end =
      std::partition(values.begin(), values.end(), [](double v) { return !std::isnan(v); });
  return values.first(static_cast<std::size_t>(end - values.begin()));
}

// Hyndman and Fan's type 7 (percentiles.h) of values free of NaN.
double type_7(std::span<double> x, double q) {
  if (x.empty() || !(q >= 0 && q <= 1)) return nan;
  const double h = static_cast<double>(x.size() - 1) * q;
  const auto k = static_cast<std::size_t>(std::floor(h));
  std::nth_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(k), x.end());
  const double below = x[k];
  const double fraction = h - static_cast<double>(k);
  if (fraction == 0) return below;
  // nth_element leaves every larger value after k: the next order
  // statistic is their least.
  const double above = *std::min_element(x.begin() + static_cast<std::ptrdiff_t>(k) + 1, x.end());
  if (above == below) return below;  // also two equal infinities
  return below + fraction * (above - below);
}

}  // namespace

double percentile(std::span<double> values, double q) {
  return type_7(numbers_of(values), q);
}

Percentiles p10_p50_p90(std::span<double> values) {
  const std::span<double> x = numbers_of(values);
  return {type_7(x, 0.1), type_7(x, 0.5), type_7(x, 0.9), x.size()};
}

}  // namespace well::inference
