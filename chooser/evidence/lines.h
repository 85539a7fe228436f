// Evidence that the points lie along survey lines or tracks.
#pragma once

#include <vector>

#include "chooser/evidence/evidence.h"
#include "spatial/points.h"

namespace chooser::evidence {

struct LineEvidence {
  Evidence evidence;         // value: the share of points that sit on a line
  double clark_evans_r = 0;  // nearest-neighbour ratio R (1 random, < 1 clustered, > 1 regular)
  double clark_evans_z = 0;  // (observed - expected mean distance) / standard error
  // Which line each point lies on (0, 1, ...), -1 for none; all -1 when the
  // data do not read as lines. Where lines cross, the points too near the
  // other line to pass the test are given to the line that passes within
  // half a spacing of them, after the decision (evidence.value counts the
  // points before).
  std::vector<int> line_of_point;
  int lines = 0;  // how many lines line_of_point numbers (0 when the data do not read as lines)
};

LineEvidence lines_evidence(const spatial::Points& points);

}  // namespace chooser::evidence
