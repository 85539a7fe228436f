// Evidence of a regional trend: nested polynomial trend surfaces.
#pragma once

#include <array>
#include <vector>

#include "chooser/evidence/evidence.h"
#include "spatial/points.h"

namespace chooser::evidence {

struct TrendEvidence {
  Evidence evidence;              // value: the variance explained by the chosen order
  int order = 0;                  // the order chosen, 0 (none) to 3
  double variance_explained = 0;  // R^2 of the chosen order (0 for order 0)
  // z minus the chosen surface (minus the mean for order 0), point by point.
  std::vector<double> residuals;
  std::array<double, 4> r_squared{};  // R^2 of each order 0..3 (NaN when not fitted)
  std::array<double, 4> p_value{};    // F-test of each order against the one before it was chosen
};

TrendEvidence trend_evidence(const spatial::Points& points);

}  // namespace chooser::evidence
