#include "spatial/grid.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "spatial/extent.h"
#include "text/number_text.h"

namespace spatial {

namespace {

// A grid of more cells than this is refused: 10,000 by 10,000 cells.
constexpr double most_cells = 1e8;

// The rows of the grid, from the north when north_first, a value or the
// format's blank at each node.
void put_rows(std::ostream& out, const Grid& g, bool north_first, const char* blank) {
  for (int i = 0; i < g.ny; ++i) {
    const int r = north_first ? g.ny - 1 - i : i;
    for (int c = 0; c < g.nx; ++c) {
      if (c > 0) out << ' ';
      const double v = g.at(c, r);
      if (std::isfinite(v))
        out << text::shortest_text(v);
      else
        out << blank;
    }
    out << '\n';
  }
}

}  // namespace

Grid make_grid(Method method, const Points& points, double cell, const GridderSettings& s) {
  if (!(cell > 0) || !std::isfinite(cell))
    throw std::invalid_argument("the cell size must be a positive number");
  if (points.empty()) throw std::invalid_argument("there are no points to grid");
  const Extent e = extent_of(points);
  // Enough nodes that the last row and column reach the points' far sides.
  const double columns = std::ceil(e.width() / cell) + 1, rows = std::ceil(e.height() / cell) + 1;
  if (columns * rows > most_cells)
    throw std::invalid_argument("the cell size gives too many cells");
  Grid grid{e.xmin, e.ymin, cell, static_cast<int>(columns), static_cast<int>(rows), {}};
  grid.z.resize(static_cast<std::size_t>(grid.nx) * static_cast<std::size_t>(grid.ny));
  const auto gridder = make_gridder(method, points, s);
  for (int r = 0; r < grid.ny; ++r)
    for (int c = 0; c < grid.nx; ++c)
      grid.z[static_cast<std::size_t>(r) * grid.nx + c] =
          gridder->predict(grid.x0 + c * cell, grid.y0 + r * cell).z;
  return grid;
}

// The ESRI ASCII raster: six header lines, the corner of the south-west
// cell, then the rows from the north, NODATA_value where there is none.
void write_esri_ascii(std::ostream& out, const Grid& g) {
  out << "ncols " << g.nx << "\nnrows " << g.ny << "\nxllcorner "
      << text::shortest_text(g.x0 - 0.5 * g.cell) << "\nyllcorner "
      << text::shortest_text(g.y0 - 0.5 * g.cell) << "\ncellsize " << text::shortest_text(g.cell)
      << "\nNODATA_value -9999\n";
  put_rows(out, g, true, "-9999");
}

// The Surfer ASCII grid: "DSAA", the node counts, the x, y and z ranges
// (of the node centres and the values), then the rows from the south,
// 1.70141e+38 at blank nodes.
void write_surfer_ascii(std::ostream& out, const Grid& g) {
  double zlo = 0, zhi = 0;
  bool any = false;
  for (double v : g.z) {
    if (!std::isfinite(v)) continue;
    zlo = any ? std::min(zlo, v) : v;
    zhi = any ? std::max(zhi, v) : v;
    any = true;
  }
  out << "DSAA\n" << g.nx << ' ' << g.ny << '\n';
  out << text::shortest_text(g.x0) << ' ' << text::shortest_text(g.x0 + (g.nx - 1) * g.cell)
      << '\n';
  out << text::shortest_text(g.y0) << ' ' << text::shortest_text(g.y0 + (g.ny - 1) * g.cell)
      << '\n';
  out << text::shortest_text(zlo) << ' ' << text::shortest_text(zhi) << '\n';
  put_rows(out, g, false, "1.70141e+38");
}

}  // namespace spatial
