// The points and a gridded surface drawn with gnuplot: in a window, or into
// an SVG or PNG file of the run's output set.
#pragma once

#include <string>
#include <vector>

#include "output/output_set.h"
#include "spatial/grid.h"
#include "spatial/points.h"

namespace chooser::report {

struct PlotRequest {
  std::string title;   // above the plot, as it is
  std::string output;  // .svg or .png; empty: a window
};

struct PlotOutcome {
  std::string problem;             // why it could not be drawn; empty when it was
  std::vector<std::string> notes;  // what gnuplot said when it drew (its warnings)
};

// Draws through gnuplot, the picture into a file of the set (put in place
// by the set's commit) when the request names one. Throws
// output::OutputError when the plot's file or the scratch files gnuplot
// reads cannot be made or written.
PlotOutcome draw_plot(const spatial::Points& points, const spatial::Grid& grid,
                      const PlotRequest& request, output::OutputSet& set);

}  // namespace chooser::report
