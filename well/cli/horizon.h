// What an input gives the maturity and the writers: horizons, each a named
// time-temperature path, with the depth of each point when the input knows
// it. Every kind of input (a path file, a burial history file, ...) comes
// down to this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/number_text.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

// How the values of a horizon were held where they were computed: 32-bit
// reals (burial's own arithmetic) or doubles. The writers print each in
// the shortest form that reads back to the same value of that precision.
enum class Precision { single, double_precision };

struct Horizon {
  std::string name;
  std::vector<PathPoint> path;                  // oldest first
  std::vector<std::optional<double>> depth_km;  // one per point; none when unknown
  Precision precision = Precision::double_precision;
};

// A horizon's value in the precision it was computed in.
inline std::string shortest_text(double value, Precision precision) {
  return precision == Precision::single ? text::shortest_text(static_cast<float>(value))
                                        : text::shortest_text(value);
}

}  // namespace well
