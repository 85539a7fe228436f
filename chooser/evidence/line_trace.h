// Following survey lines point by point from where they are first found,
// through the places where they cross others.
#pragma once

#include <vector>

#include "chooser/evidence/neighbours.h"
#include "spatial/points.h"

namespace chooser::evidence {

// Where a point of a line lies on it: the line's number (-1: none yet), its
// direction there (a unit vector) and the spacing of its points.
struct LinePlace {
  int line = -1;
  double ux = 0, uy = 0;
  double spacing = 0;
};

// Extends each line from its points to the next point ahead within a narrow
// cone, through crossings, and joins two lines that meet running the same
// way. Returns each point's line, renumbered 0, 1, ... in the order of their
// first points; -1 for points on no line.
std::vector<int> trace_lines(const spatial::Points& points, const NeighbourIndex& index,
                             std::vector<LinePlace> places);

}  // namespace chooser::evidence
