// The grid files open in GDAL: gdalinfo reports their size, origin and
// cell size, gdallocationinfo the values of the north-west and south-east
// cells and the cell without a value.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "spatial/grid.h"
#include "spatial/tests/gridding_fixtures.h"

namespace {

// One small grid goes through each writer in turn, and the text GDAL prints about the file is read
// back from out.txt and compared.
constexpr const char* gdalinfo = "/usr/bin/gdalinfo";
constexpr const char* gdallocationinfo = "/usr/bin/gdallocationinfo";

TEST(GridFiles, GdalReadsBothFormats) {
  if (!spatial::testing::installed(gdalinfo) || !spatial::testing::installed(gdallocationinfo))
    GTEST_SKIP() << "GDAL's tools are not installed (Debian: gdal-bin)";
  ScratchDir dir("gridding-gdal");
  // Values run west to east from the southern row: 1 2 3 lie at y = 20, and 4, NAN, 6.5 at y = 25.
  const spatial::Grid grid{10.0, 20.0, 5.0, 3, 2, {1, 2, 3, 4, NAN, 6.5}};
  struct Case {
    const char* name;
    void (*write)(std::ostream&, const spatial::Grid&);
    const char* driver;
    const char* blank;
  };
  const Case cases[] = {{"surface.asc", spatial::write_esri_ascii, "AAIGrid", "-9999"},
                        {"surface.grd", spatial::write_surfer_ascii, "GSAG", "1.70141e+38"}};
  for (const auto& c : cases) {
    {
      // The inner block closes the stream, so the file is flushed before GDAL opens it.
      std::ofstream out(dir.path() / c.name);
      c.write(out, grid);
    }
    ASSERT_EQ(spatial::testing::run(gdalinfo, {c.name}, dir.path()), 0) << dir.read("err.txt");
    const std::string info = dir.read("out.txt");
    EXPECT_NE(info.find(std::string("Driver: ") + c.driver), std::string::npos) << info;
    EXPECT_NE(info.find("Size is 3, 2"), std::string::npos) << info;
    // GDAL's origin is the outer north-west corner, half a cell beyond the node: 10 - 2.5 = 7.5
    // and 25 + 2.5 = 27.5.
    EXPECT_NE(info.find("Origin = (7.500000000000000,27.500000000000000)"), std::string::npos)
        << info;
    EXPECT_NE(info.find("Pixel Size = (5.000000000000000,-5.000000000000000)"), std::string::npos)
        << info;
    // Rows count from the north here. The newline makes a number match whole, so 40 cannot pass
    // for 4.
    const std::pair<const char*, std::string> cells[] = {
        {"0 0", "4\n"}, {"2 1", "3\n"}, {"1 0", c.blank}};
    for (const auto& [where, value] : cells) {
      // The split relies on one-digit columns.
      const std::string column = std::string(where).substr(0, 1),
                        row = std::string(where).substr(2);
      ASSERT_EQ(
          spatial::testing::run(gdallocationinfo, {"-valonly", c.name, column, row}, dir.path()),
          0);
      EXPECT_EQ(dir.read("out.txt").substr(0, value.size()), value) << c.name << " cell " << where;
    }
  }
}

}  // namespace
