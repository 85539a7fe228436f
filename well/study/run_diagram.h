// The burial-history diagram of the one horizon of a run of burial, from
// the files the run left: its burial curve above its maturation curve (the
// TTI on a logarithmic axis) on one time axis, the oldest time on the left
// and the present on the right, with the thresholds of the maturity
// phases, the bands between them, and a mark where the TTI crossed each;
// drawn in a window, or to burial-plot.svg and burial-plot.png.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "well/study/diagram_data.h"
#include "well/study/diagram_pictures.h"

namespace well::study {

inline constexpr const char* run_diagram_base_name = "burial-plot";

struct TimeTti {
  double time_ma;
  double tti;
};

// A phase of the maturation, in the order the TTI passes them: its
// threshold drawn across the TTI panel and named ("onset of oil" drawn as
// "onset of oil (TTI 14)"), the band up to the next threshold shaded, and
// the time it began marked across both panels with its label ("oil from
// ≈90.0 M.A.").
struct RunPhase {
  double threshold_tti;
  std::string threshold_name;
  double mark_ma = std::numeric_limits<double>::quiet_NaN();  // NaN: no mark
  std::string mark_label;
};

struct RunDiagram {
  std::string title;
  std::vector<TimeDepth> burial;    // the burial curve, oldest first
  std::vector<TimeTti> maturation;  // the TTI, oldest first
  std::vector<RunPhase> phases;
};

PlotOutcome plot_run_diagram(const RunDiagram& diagram, const PlotRequest& request);

}  // namespace well::study
