// Evidence of a cyclic pattern: the strongest plane wave in the detrended
// values.
#pragma once

#include <cstddef>
#include <vector>

#include "chooser/evidence/evidence.h"
#include "spatial/points.h"

namespace chooser::evidence {

struct CyclicEvidence {
  Evidence evidence;         // value: the share of the residual variance the wave carries
  double wavelength = 0;     // of the strongest wave, in the units of x and y
  double direction_deg = 0;  // azimuth across its crests, degrees clockwise from +y, [0, 180)
  double false_alarm = 1;    // probability of so strong a peak in white noise
  // The peak's power over the background at its wavenumber (the median
  // power of the waves of about its length, over ln 2), and the probability
  // of so high a ratio among all the waves tried in a correlated background.
  double background_ratio = 0;
  double background_false_alarm = 1;
  int levelled_lines = 0;  // lines whose mean was taken off each one's values (0: none)
  std::size_t tried = 0;   // wavevectors tried
};

// detrended: one value per point (trend_evidence's residuals).
// line_of_point: the line of each point (lines_evidence's), -1 for none, or
// empty for scattered data; the values of each line are levelled first.
CyclicEvidence cyclic_evidence(const spatial::Points& points, const std::vector<double>& detrended,
                               const std::vector<int>& line_of_point = {});

}  // namespace chooser::evidence
