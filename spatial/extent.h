// The bounding box of points.
#pragma once

#include <algorithm>

#include "spatial/points.h"

namespace spatial {

struct Extent {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double width() const { return xmax - xmin; }
  double height() const { return ymax - ymin; }
};

inline Extent extent_of(const Points& points) {
  Extent e;
  // No points give the all-zero box, so a caller that divides by a side must handle 0 first.
  if (points.empty()) return e;
  // Starting from a point keeps the origin out: x of 5 and 8 give width 3, not 8.
  e.xmin = e.xmax = points[0].x;
  e.ymin = e.ymax = points[0].y;
  for (const auto& p : points) {
    e.xmin = std::min(e.xmin, p.x);
    e.xmax = std::max(e.xmax, p.x);
    e.ymin = std::min(e.ymin, p.y);
    e.ymax = std::max(e.ymax, p.y);
  }
  return e;
}

}  // namespace spatial
