// The TTI of each point and the TTI window crossings.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tti/history_table.h"
#include "tti/maturation_path.h"
#include "well/maturity/horizon_maturity.h"

namespace well {
namespace {

struct Row {
  float time;
  float temp;
};

// A history with burial, uplift, a step that takes no time and a step back
// in time, which the burial program skips.
constexpr Row history_rows[] = {{100.0F, 20.0F}, {80.0F, 75.0F},  {80.0F, 75.0F},
                                {60.0F, 118.3F}, {65.0F, 110.0F}, {40.0F, 90.0F},
                                {10.0F, 133.7F}, {3.3F, 141.9F},  {0.0F, 105.0F}};

tti::HistoryTable history_table() {
  tti::HistoryTable history;
  for (const Row& row : history_rows) {
    const auto i = static_cast<std::size_t>(history.npoints++);
    history.time[i] = row.time;
    history.temp[i] = row.temp;
  }
  return history;
}

TEST(Tti, EachPointHoldsTheIndexTheBurialProgramWritesAfterThatStep) {
  const tti::MaturationPath burial_path = tti::maturation_path(history_table());
  std::vector<float> written;  // the TTI of each MATURE.DAT record after the first
  for (const tti::PathPiece& piece : burial_path.pieces) {
    if (piece.ends_step) written.push_back(piece.tti);
  }

  std::vector<PathPoint> path;
  for (const Row& row : history_rows) {
    path.push_back({static_cast<double>(row.time), static_cast<double>(row.temp)});
  }
  const HorizonMaturity maturity = horizon_maturity(path, ro_laws()[0].law);
  ASSERT_EQ(maturity.points.size(), path.size());
  EXPECT_EQ(maturity.points[0].tti, 0.0F);
  std::size_t record = 0;
  for (std::size_t k = 1; k < path.size(); ++k) {
    if (history_rows[k].time < history_rows[k - 1].time) {
      ASSERT_LT(record, written.size());
      EXPECT_EQ(maturity.points[k].tti, written[record++]) << "point " << k;  // bit for bit
    } else {
      EXPECT_EQ(maturity.points[k].tti, maturity.points[k - 1].tti) << "skipped step " << k;
    }
  }
  EXPECT_EQ(record, written.size());
}

TEST(Tti, PointListGivesTheSamePiecesAsTheHistoryTable) {
  const tti::MaturationPath expected = tti::maturation_path(history_table());
  std::vector<tti::PathSample> samples;
  for (const Row& row : history_rows) samples.push_back({row.time, row.temp});
  tti::MaturationPathBuffers buffers;
  tti::maturation_path(samples, buffers);
  EXPECT_EQ(buffers.path.start_time, expected.start_time);
  ASSERT_EQ(buffers.path.pieces.size(), expected.pieces.size());
  for (std::size_t i = 0; i < expected.pieces.size(); ++i) {
    const tti::PathPiece& a = buffers.path.pieces[i];
    const tti::PathPiece& b = expected.pieces[i];
    EXPECT_TRUE(a.time == b.time && a.tti == b.tti && a.factor_exponent == b.factor_exponent &&
                a.weighed == b.weighed && a.ends_step == b.ends_step)
        << "piece " << i;
  }
  ASSERT_EQ(buffers.step_end.size(), samples.size() - 1);
  EXPECT_EQ(buffers.step_end.back(), expected.pieces.size());
}

struct CrossingCase {
  const char* name;
  std::vector<PathPoint> path;
  // Times of TTI 15, 75, 160, 1500 and 65000, empty when never reached.
  std::optional<double> expected[5];
};

// At a constant heating rate of 1 C/Myr from 100 C each 10 C interval takes
// 10 Myr and adds 10 * 2^n, so the TTI after m intervals is 10 (2^m - 1):
// TTI 15 is reached 2.5 Myr into the second interval (12.5 Myr), 75 at
// 30 + 5/8, 160 at 40 + 10/16, 1500 at 70 + 230/128, 65000 at
// 120 + 24050/4096 Myr after the start. Held at 105 C the TTI is the time
// spent: 15 after 15 Myr, 75 after 75 Myr.
std::vector<CrossingCase> crossing_cases() {
  return {
      {"constant_heating",
       {{200.0, 100.0}, {70.0, 230.0}},
       {200.0 - 12.5, 200.0 - 30.625, 200.0 - 40.625, 200.0 - 71.796875,
        200.0 - (120.0 + 24050.0 / 4096.0)}},
      {"constant_heating_in_steps",
       {{200.0, 100.0}, {183.0, 117.0}, {150.0, 150.0}, {70.0, 230.0}},
       {200.0 - 12.5, 200.0 - 30.625, 200.0 - 40.625, 200.0 - 71.796875,
        200.0 - (120.0 + 24050.0 / 4096.0)}},
      {"held_in_the_reference_interval",
       {{100.0, 105.0}, {0.0, 105.0}},
       {85.0, 25.0, std::nullopt, std::nullopt, std::nullopt}},
      {"too_cold", {{300.0, 20.0}, {0.0, 40.0}}, {}},
  };
}

TEST(Tti, CrossingsAreSolvedInsideThePieceWhereTheyHappen) {
  for (const CrossingCase& c : crossing_cases()) {
    SCOPED_TRACE(c.name);
    const HorizonMaturity maturity = horizon_maturity(c.path, ro_laws()[0].law);
    std::size_t t = 0;
    for (const Crossing& crossing : maturity.crossings) {
      if (crossing.threshold.measure != Measure::tti) continue;
      const std::optional<double>& expected = c.expected[t++];
      ASSERT_EQ(crossing.time_ma.has_value(), expected.has_value()) << crossing.threshold.value;
      // The pieces' times are 32-bit reals.
      if (expected) {
        EXPECT_NEAR(*crossing.time_ma, *expected, 1e-4) << crossing.threshold.value;
      }
    }
    EXPECT_EQ(t, 5U);
  }
}

}  // namespace
}  // namespace well
