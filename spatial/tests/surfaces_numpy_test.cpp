// The trend surface and the double Fourier series against numpy's least
// squares, written from the same formulas, on the synthetic sine pattern.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "spatial/methods.h"
#include "spatial/tests/gridding_fixtures.h"

namespace {

using spatial::Method;

// For each set, numpy's script writes rows of x, y, its trend value and its Fourier value, and the
// two gridders, built from the same points, are evaluated at those same positions.
TEST(Surfaces, AgreeWithNumpyLeastSquares) {
  ScratchDir dir("gridding-surfaces");
  std::string why;
  if (!spatial::testing::make_synthetic(dir.path(), why, {"--only", "sine", "plane"}))
    GTEST_SKIP() << why;
  struct Case {
    const char* set;
    int order, harmonics;
  };
  for (const auto& c : {Case{"sine", 3, 3}, Case{"plane", 2, 2}}) {
    const auto file = dir.path() / "sets" / (std::string(c.set) + ".xyz");
    // The script gets the same order and harmonics as the settings below, so both sides fit the
    // same terms; a failed run stops the test before its output is read.
    ASSERT_EQ(
        spatial::testing::run(spatial::testing::python,
                              {SURFACES_SCRIPT, file.string(), std::to_string(c.order),
                               std::to_string(c.harmonics), (dir.path() / "numpy.txt").string()},
                              dir.path()),
        0)
        << dir.read("err.txt");
    const auto points = spatial::testing::read_xyz(file);
    spatial::GridderSettings s;
    s.trend_surface.order = c.order;
    s.double_fourier.harmonics = c.harmonics;
    const auto trend = make_gridder(Method::trend_surface, points, s);
    const auto fourier = make_gridder(Method::double_fourier, points, s);
    std::ifstream numpy(dir.path() / "numpy.txt");
    double x = 0, y = 0, t = 0, f = 0;
    int nodes = 0;
    while (numpy >> x >> y >> t >> f) {
      // The tolerance is relative: a numpy value of 250 allows 2.5e-6 here, and a value of exactly
      // 0 allows no difference.
      EXPECT_NEAR(trend->predict(x, y).z, t, 1e-8 * std::abs(t))
          << c.set << " trend at " << x << "," << y;
      EXPECT_NEAR(fourier->predict(x, y).z, f, 1e-7 * std::abs(f))
          << c.set << " Fourier at " << x << "," << y;
      ++nodes;
    }
    // The loop ends at the first row it cannot read, so without this count an empty or truncated
    // file would pass with few or no comparisons.
    EXPECT_EQ(nodes, 42);
  }
}

}  // namespace
