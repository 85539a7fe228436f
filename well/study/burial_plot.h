// The burial-history diagram of a well drawn by gnuplot: in a window, or
// to burial-history.svg and burial-history.png in a directory.
#pragma once

#include <string_view>

#include "well/study/diagram_data.h"
#include "well/study/diagram_pictures.h"

namespace well::study {

inline constexpr const char* diagram_base_name = "burial-history";

// The pictures' names start with name_prefix: fit-burial-history.svg for
// the fitted model's.
PlotOutcome plot_burial_diagram(const BurialDiagram& diagram, const PlotRequest& request,
                                std::string_view name_prefix = {});

}  // namespace well::study
