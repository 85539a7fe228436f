// The grid of a method written to a file in the format its name asks for.
#pragma once

#include <string>

#include "output/output_set.h"
#include "spatial/census.h"
#include "spatial/grid.h"

namespace chooser::report {

// A hundredth of the longer side of the points' extent; 0 when the points
// span no area.
double default_cell(const spatial::Census& census);

// Adds the grid's file to the set (put in place by the set's commit): ESRI
// ASCII (.asc) or Surfer ASCII (.grd), by the extension. Throws
// output::OutputError, naming the file, when it cannot be made or written.
void add_grid_file(output::OutputSet& set, const spatial::Grid& grid, const std::string& path);

}  // namespace chooser::report
