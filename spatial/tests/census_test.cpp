// The census of a small hand-made set: extent, duplicates, coincident points
// of different values, robust outliers, and the skipped lines passed on.
#include "spatial/census.h"

#include <gtest/gtest.h>

namespace spatial {
namespace {

TEST(Census, CountsAHandMadeSet) {
  // z: 10 11 12 13 14 10 10 50 12; median 12, deviations 2 1 0 1 2 2 2 38 0,
  // MAD 2; limit 3.5 * 1.4826 * 2 = 10.38: only 50 (deviation 38) is out.
  const PointFile file = read_points(
      "x y z\n"
      "0 0 10\n1 0 11\n2 0 12\n3 0 13\n4 5 14\n"
      "0 0 10\n"  // a duplicate of line 2
      "1 0 10\n"  // on line 3's place with another value
      "2 -1 50\n"
      "1 0 12\n"  // a third value at line 3's place
      "bad line\n");
  const Census census = take_census(file);
  EXPECT_EQ(census.points, 9u);
  EXPECT_EQ(census.xmin, 0.0);
  EXPECT_EQ(census.xmax, 4.0);
  EXPECT_EQ(census.ymin, -1.0);
  EXPECT_EQ(census.ymax, 5.0);
  EXPECT_EQ(census.zmin, 10.0);
  EXPECT_EQ(census.zmax, 50.0);
  EXPECT_EQ(census.duplicates, 1u);
  EXPECT_EQ(census.duplicate_points, (std::vector<std::size_t>{5}));
  EXPECT_EQ(census.conflicting, 3u);
  EXPECT_EQ(census.conflicting_points, (std::vector<std::size_t>{1, 6, 8}));
  EXPECT_EQ(census.median, 12.0);
  EXPECT_EQ(census.mad, 2.0);
  EXPECT_EQ(census.outliers, (std::vector<std::size_t>{7}));
  EXPECT_TRUE(census.header);
  ASSERT_EQ(census.skipped.size(), 1u);
  EXPECT_EQ(census.skipped[0].line, 11);
}

// Degenerate sets: nothing, one point, and values more than half equal (MAD
// zero: no outliers can be told).
TEST(Census, DegenerateSets) {
  EXPECT_EQ(take_census(read_points("")).points, 0u);
  const Census one = take_census(read_points("5 6 7\n"));
  EXPECT_EQ(one.points, 1u);
  EXPECT_EQ(one.xmin, 5.0);
  EXPECT_EQ(one.zmax, 7.0);
  EXPECT_TRUE(one.outliers.empty());
  const Census flat = take_census(read_points("0 0 1\n1 0 1\n2 0 1\n3 0 99\n"));
  EXPECT_EQ(flat.mad, 0.0);
  EXPECT_TRUE(flat.outliers.empty());
}

}  // namespace
}  // namespace spatial
