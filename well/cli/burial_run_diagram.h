// The burial-history diagram of a run of burial from its files: the
// title, the burial and maturation curves, and each phase's threshold and
// the mark of when it began.
#pragma once

#include "burial/files/run_lines.h"
#include "well/study/run_diagram.h"

namespace well {

// The marks' labels: "oil from ≈90.0 M.A." for a crossing (approximate:
// estimated between the points the files hold), "degradation first logged
// at 60.00 M.A." where an index too large to print hides it.
study::RunDiagram burial_run_diagram(const burial::RunFiles& files);

}  // namespace well
