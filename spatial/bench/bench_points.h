// Points for the benchmarks: a seeded field of crossing waves with white
// noise over 10 km by 10 km.
#pragma once

#include <cmath>
#include <random>

#include "spatial/points.h"

inline spatial::Points bench_points(std::size_t n, unsigned seed = 2024) {
  std::mt19937 random(seed);
  auto uniform = [&] { return static_cast<double>(random()) / 4294967296.0; };
  spatial::Points points;
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = 10000.0 * uniform(), y = 10000.0 * uniform();
    const double field =
        50.0 + 8.0 * std::sin(x / 900.0) * std::cos(y / 1300.0) + 3.0 * std::sin((x + y) / 400.0);
    points.push_back({x, y, field + 2.0 * (uniform() + uniform() + uniform() - 1.5)});
  }
  return points;
}
