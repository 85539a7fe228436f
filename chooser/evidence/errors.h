// Whether the data carry large errors: the share of the variance that the
// fitted variogram leaves unstructured, and misfits where survey lines cross.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chooser/evidence/evidence.h"
#include "spatial/variogram.h"

namespace chooser::evidence {

struct ErrorsEvidence {
  Evidence evidence;
  double nugget_to_sill;  // NaN when the sill is zero: then undefined_ratio says why
  std::string undefined_ratio;
  std::optional<double> crossing_rms;  // rms of z differences at crossings, when there are any
  std::size_t crossings;
};

// line_of_point: the line of each point, -1 for none (may be empty: no lines).
ErrorsEvidence errors_evidence(const spatial::Points&, const spatial::VariogramFit&,
                               const std::vector<int>& line_of_point);

}  // namespace chooser::evidence
