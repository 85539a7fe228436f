// The values of a sweep checked against the well before any model runs,
// whatever the shard: a sweep refused at its first point the well alone
// would refuse.
#pragma once

#include <optional>

#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"

namespace well::study {

// Refuses (status 1) a sweep that holds a point the well's single run
// would refuse: one check_options refuses (an erosion thinner than the
// units the file's removes entirely, or thicker than all there is where it
// removes every unit laid down before it), checked at every corner of the
// grid, or one at which a horizon's TTI passes the largest 32-bit real, in
// which burial keeps it. The temperature of every point grows with the
// gradient, the heat flow, the surface temperature and the eroded
// thickness, and the TTI with it: the corner of the largest values is
// checked, and when it overflows the first value that does is found by
// bisection along each parameter in turn, the parameters after it at
// their largest; the message names that point.
std::optional<StudyError> check_sweep_values(const SweepSpec& spec, const WellFile& file,
                                             const ModelOptions& options);

}  // namespace well::study
