// Scattered mapping data: the x y z points a user grids.
#pragma once

#include <vector>

namespace spatial {

struct Point {
  double x;
  double y;
  double z;
};

using Points = std::vector<Point>;

}  // namespace spatial
