// Coordinates in a frame of their own size. Distances are squared on the
// way to every statistic and gridder: coordinates of 1e-160 give squares
// below the smallest normal double, and of 1e160 squares beyond the
// largest. Divided by a power of two near the longer side of their box the
// coordinates span about 1, and since dividing by a power of two is exact
// (IEEE 754: only the exponent changes), every distance, ratio and test
// worked out in the frame by arithmetic and square roots is the one worked
// out on the coordinates as given, times that power exactly, wherever
// neither overflows nor underflows: on coordinates of a usual size nothing
// changes, to the last bit (a power of a distance, to within its rounding).
// Translations need no frame: every computation that uses coordinates
// themselves rather than their differences (the trend surfaces, the Fourier
// series, the periodogram) centres them on the box first.
#pragma once

#include <algorithm>
#include <cmath>

#include "spatial/points.h"

namespace spatial {

struct Frame {
  double scale = 1.0;  // a power of two

  Point to_frame(const Point& p) const { return {p.x / scale, p.y / scale, p.z}; }
  Points to_frame(const Points& points) const {
    Points framed;
    framed.reserve(points.size());
    for (const Point& p : points) framed.push_back(to_frame(p));
    return framed;
  }
  double length_to_frame(double length) const { return length / scale; }
  double length_from_frame(double length) const { return length * scale; }
};

// The frame of the points: the power of two at or below the longer side of
// their box; where they span nothing, at or below their largest coordinate;
// 1 for none, or all at the origin.
inline Frame frame_of(const Points& points) {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!points.empty()) {
    x0 = x1 = points.front().x;
    y0 = y1 = points.front().y;
  }
  for (const Point& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  double size = std::max(x1 - x0, y1 - y0);
  if (!(size > 0)) size = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
  if (!(size > 0) || !std::isfinite(size)) return {};
  return {std::ldexp(1.0, std::ilogb(size))};
}

}  // namespace spatial
