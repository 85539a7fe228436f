// A method's surface on a regular grid and its ASCII grid files.
#pragma once

#include <iosfwd>
#include <vector>

#include "spatial/methods.h"

namespace spatial {

struct Grid {
  double x0, y0;  // the centre of the south-west cell
  double cell;
  int nx, ny;
  std::vector<double> z;  // row-major from the south-west, NaN = no value
  double at(int column, int row) const { return z[static_cast<std::size_t>(row) * nx + column]; }
};

// Cells of the given size over the points' bounding box, the first cell
// centred on its south-west corner.
Grid make_grid(Method, const Points&, double cell, const GridderSettings&);

// ESRI ASCII grid (.asc): rows from the north, NODATA_value -9999.
void write_esri_ascii(std::ostream&, const Grid&);
// Surfer ASCII grid (.grd, "DSAA"): rows from the south, blanks 1.70141e+38.
void write_surfer_ascii(std::ostream&, const Grid&);

}  // namespace spatial
