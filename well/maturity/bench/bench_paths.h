// The benchmark's paths: path j of count, 101 points 2 Ma apart from
// 200 Ma to the present, heated at a rate of its own with a swing. The
// NumPy script beside this file builds the same paths by the same formula.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "well/maturity/horizon_maturity.h"

namespace well::bench {

inline constexpr std::size_t path_points = 101;

inline void bench_path(std::size_t j, std::size_t count, std::vector<PathPoint>& path) {
  path.resize(path_points);
  const double rate = 0.2 + 0.8 * static_cast<double>(j) / static_cast<double>(count);  // C/Ma
  for (std::size_t k = 0; k < path_points; ++k) {
    const double elapsed = 2.0 * static_cast<double>(k);
    path[k] = {.time_ma = 200.0 - elapsed,
               .temperature_c = 10.0 + rate * elapsed + 15.0 * std::sin(elapsed / 15.0)};
  }
}

}  // namespace well::bench
