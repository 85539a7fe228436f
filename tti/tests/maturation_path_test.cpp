// The path of a history cut into pieces, each with the index reached.
#include "tti/maturation_path.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "tti/tests/history_rows.h"

namespace tti {
namespace {

using testing::history_of;

// The path alone, written nowhere: 95 to 125 degrees C over 30 M.A. crosses
// three isotherms, and only the last piece ends the step.
TEST(MaturationPath, GivesTimeIntervalAndIndexAfterEachPiece) {
  const MaturationPath path = maturation_path(history_of({{30, 95}, {0, 125}}));
  EXPECT_EQ(path.start_time, 30.0F);
  const struct {
    float time;
    std::int32_t factor_exponent;
    float tti;
    bool ends_step;
  } expected[] = {
      {25, -1, 2.5F, false}, {15, 0, 12.5F, false}, {5, 1, 32.5F, false}, {0, 2, 52.5F, true}};
  ASSERT_EQ(path.pieces.size(), std::size(expected));
  for (std::size_t i = 0; i < path.pieces.size(); ++i) {
    EXPECT_FLOAT_EQ(path.pieces[i].time, expected[i].time) << i;
    EXPECT_EQ(path.pieces[i].factor_exponent, expected[i].factor_exponent) << i;
    EXPECT_TRUE(path.pieces[i].weighed) << i;
    EXPECT_FLOAT_EQ(path.pieces[i].tti, expected[i].tti) << i;
    EXPECT_EQ(path.pieces[i].ends_step, expected[i].ends_step) << i;
  }
  EXPECT_TRUE(maturation_path(history_of({{10, 50}, {20, 60}})).pieces.empty());
}

// Published factors: Waples (1980, AAPG Bulletin 64(6), 916-926), table of
// time-temperature index factors, as printed there (2 ** n for the interval
// of index n, n = 0 for 100-110 degrees C). 10 M.A. held inside one interval
// adds 10 times its factor.
TEST(MaturationPath, HeldTemperaturesAddThePublishedFactors) {
  const struct {
    float temp;
    double published_factor;
  } table[] = {{35, 0.0078}, {55, 0.031}, {75, 0.125}, {95, 0.5}, {105, 1},
               {115, 2},     {125, 4},    {145, 16},   {165, 64}, {185, 256}};
  for (const auto& row : table) {
    const MaturationPath path = maturation_path(history_of({{10, row.temp}, {0, row.temp}}));
    ASSERT_EQ(path.pieces.size(), 1U) << row.temp;
    EXPECT_NEAR(path.pieces.back().tti, 10 * row.published_factor, 0.01 * 10 * row.published_factor)
        << row.temp;
  }
}

}  // namespace
}  // namespace tti
