#include "spatial/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace {

using spatial::Grid;
using spatial::GridderSettings;
using spatial::Method;
using spatial::Points;

// Three columns, two rows, one cell without a value.
Grid tiny_grid() {
  return Grid{10.0, 20.0, 5.0, 3, 2, {1, 2, 3, 4, NAN, 6.5}};
}

TEST(GridFiles, EsriAsciiBytes) {
  std::ostringstream out;
  spatial::write_esri_ascii(out, tiny_grid());
  EXPECT_EQ(out.str(),
            "ncols 3\nnrows 2\nxllcorner 7.5\nyllcorner 17.5\ncellsize 5\nNODATA_value -9999\n"
            "4 -9999 6.5\n1 2 3\n");
}

TEST(GridFiles, SurferAsciiBytes) {
  std::ostringstream out;
  spatial::write_surfer_ascii(out, tiny_grid());
  EXPECT_EQ(out.str(), "DSAA\n3 2\n10 20\n20 25\n1 6.5\n1 2 3\n4 1.70141e+38 6.5\n");
}

// Nodes from the box's south-west corner, one cell apart, as many as reach
// the far side; a plane's trend surface at every node.
TEST(GridFiles, GridOverThePointsBox) {
  auto plane = [](double x, double y) { return 2.0 + 0.5 * x - 0.25 * y; };
  Points points;
  for (double x : {100.0, 137.0, 163.0, 210.0})
    for (double y : {50.0, 81.0, 120.0}) points.push_back({x, y, plane(x, y)});
  GridderSettings s;
  s.trend_surface.order = 1;
  const Grid g = spatial::make_grid(Method::trend_surface, points, 25.0, s);
  EXPECT_EQ(g.nx, 6);  // 100, 125, ..., 225: the last column beyond x = 210
  EXPECT_EQ(g.ny, 4);  // 50, 75, 100, 125: the last row beyond y = 120
  EXPECT_DOUBLE_EQ(g.x0, 100.0);
  EXPECT_DOUBLE_EQ(g.y0, 50.0);
  ASSERT_EQ(g.z.size(), 24u);
  for (int r = 0; r < g.ny; ++r)
    for (int c = 0; c < g.nx; ++c)
      EXPECT_NEAR(g.at(c, r), plane(100.0 + 25.0 * c, 50.0 + 25.0 * r), 1e-9);
  const Grid one = spatial::make_grid(Method::nearest, points, 1000.0, s);
  EXPECT_EQ(one.nx * one.ny, 4);  // two nodes each way reach past the box
}

TEST(GridFiles, BadCellsRefused) {
  const Points points{{0, 0, 1}, {10, 10, 2}};
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  for (double cell : {0.0, -1.0, nan, inf, 1e-6})
    EXPECT_THROW(spatial::make_grid(Method::nearest, points, cell, {}), std::invalid_argument)
        << cell;
  EXPECT_THROW(spatial::make_grid(Method::nearest, {}, 1.0, {}), std::invalid_argument);
}

}  // namespace
