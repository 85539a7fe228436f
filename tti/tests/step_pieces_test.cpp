/*
 * Checks how a step is cut, from worked examples with exact pieces to properties that hold for
 * whole groups of steps. The parameterized cases compare each duration, exponent and weighed flag;
 * separate tests pin down interval_index and on_boundary, on which the cutting rests. The last two
 * tests look at sums, neighbouring intervals and piece counts, where listing each piece would be
 * impractical. All calls to cut_step go through pieces_of, which starts from a vector that already
 * holds a piece.
 */
#include "tti/step_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace tti {
namespace {

struct StepCase {
  // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  std::string name;
  float t_start, temp_start, t_end, temp_end;
  // In path order, as {duration, exponent}; weighed stays true unless a case sets it. The exponent
  // is the interval index less 10, so {5, -1} is 5 Ma between 90 and 100 degrees.
  std::vector<Piece> expected;
};

// Found by GoogleTest through the argument's namespace, so a failure names the case instead of
// dumping its bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<Piece> pieces_of(float t_start, float temp_start, float t_end, float temp_end) {
  std::vector<Piece> pieces{{99.0F, 99}};  // must be cleared
  cut_step(t_start, temp_start, t_end, temp_end, pieces);
  return pieces;
}

class StepPiecesTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepPiecesTest, CutsAtTheIsotherms) {
  const StepCase& c = GetParam();
  const std::vector<Piece> pieces = pieces_of(c.t_start, c.temp_start, c.t_end, c.temp_end);
  // Stops the test on a mismatch, as the loop indexes both vectors by the same j.
  ASSERT_EQ(pieces.size(), c.expected.size());
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    EXPECT_FLOAT_EQ(pieces[j].piece_duration, c.expected[j].piece_duration) << "piece " << j + 1;
    EXPECT_EQ(pieces[j].factor_exponent, c.expected[j].factor_exponent) << "piece " << j + 1;
    EXPECT_EQ(pieces[j].weighed, c.expected[j].weighed) << "piece " << j + 1;
  }
}

// The cases pair warming and cooling with ends on and off a boundary, because each combination
// takes another way through the piece count and the first and last durations. Empty lists are
// skipped steps. The infinite end has no slope to cut along, so the whole step counts in the
// highest interval: 287 - 10 = 277.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepPiecesTest,
    ::testing::Values(
        StepCase{"WarmingOffBothBoundaries", 30, 95, 0, 125, {{5, -1}, {10, 0}, {10, 1}, {5, 2}}},
        StepCase{"CoolingOntoABoundary", 25, 125, 0, 100, {{5, 2}, {10, 1}, {10, 0}}},
        StepCase{"WarmingBetweenBoundaries", 20, 100, 0, 120, {{10, 0}, {10, 1}}},
        StepCase{"CoolingFromABoundary", 15, 120, 0, 105, {{10, 1}, {5, 0}}},
        StepCase{"ConstantTemperature", 10, 105, 0, 105, {{10, 0}}},
        StepCase{"WarmingWithinOneInterval", 10, 103, 0, 107, {{10, 0}}},
        StepCase{"CoolingWithinOneInterval", 10, 107, 4, 103, {{6, 0}}},
        StepCase{"CoolingDownToABoundary", 10, 25.3F, 0, 20.0F, {{10, -8}}},
        StepCase{"WarmingBelowZero", 10, -5, 0, 0, {{10, -11}}},
        StepCase{"CoolingBelowZero", 10, 5, 0, -15, {{2.5F, -10}, {5, -11}, {2.5F, -12}}},
        StepCase{"OneDegreeAcrossABoundary", 2, 99.5F, 1, 100.5F, {{0.5F, -1}, {0.5F, 0}}},
        StepCase{"EqualTimes", 10, 50, 10, 90, {}}, StepCase{"IncreasingTimes", 0, 50, 10, 90, {}},
        StepCase{"IncreasingTimesConstantTemperature", 0, 50, 10, 50, {}},
        StepCase{"NotANumber",
                 10,
                 std::numeric_limits<float>::quiet_NaN(),
                 0,
                 std::numeric_limits<float>::quiet_NaN(),
                 {{.piece_duration = 10, .factor_exponent = 0, .weighed = false}}},
        StepCase{"InfinitelyHot", 10, 50, 0, std::numeric_limits<float>::infinity(), {{10, 277}}}),
    [](const auto& info) { return info.param.name; });

// Negative rows tell floor from truncation: -5 belongs to -1, not 0. The rows at 1e30, -1e30 and
// infinity are held at the limits 287 and -270, while 2870 and -2690 reach their indices unaided.
TEST(IntervalIndex, IsTheExactFloorOfATenth) {
  const struct {
    float temp;
    std::int32_t k;
  } cases[] = {{95, 9},          {100, 10},      {99.99999F, 9},
               {109.99999F, 10}, {0, 0},         {-0.0F, 0},
               {-5, -1},         {-10, -1},      {-10.0001F, -2},
               {2870, 287},      {1e30F, 287},   {-2690, -269},
               {-2700, -270},    {-1e30F, -270}, {std::numeric_limits<float>::infinity(), 287}};
  for (const auto& c : cases) EXPECT_EQ(interval_index(c.temp), c.k) << c.temp;
}

// 2880 and -2700 are multiples of ten yet not boundaries, since no two separate intervals meet
// there; 2870 and -2690 are the outermost that count.
TEST(OnBoundary, IsAZeroRemainderInThirtyTwoBits) {
  const struct {
    float temp;
    bool on;
  } cases[] = {{100, true},         {0, true},   {-10, true},    {2870, true},
               {-2690, true},       {95, false}, {125, false},   {99.99999F, false},
               {100.00001F, false}, {-5, false}, {-2700, false}, {2880, false},
               {1e30F, false}};
  for (const auto& c : cases) EXPECT_EQ(on_boundary(c.temp), c.on) << c.temp;
}

// The durations of a step add up to the step; the pieces walk the
// intervals one by one in the direction of the temperature change.
TEST(CutStep, PiecesCoverTheStepIntervalByInterval) {
  // Both directions, ends on and off boundaries, a path through zero and a step inside one
  // interval. Cooling from 190 to 20, for example, runs through 18 down to 2 in 17 pieces.
  const struct {
    float t_start, temp_start, t_end, temp_end;
  } steps[] = {{300, 12.3F, 250, 187.6F}, {80, 190, 10, 20},         {5, 20, 0, 20.5F},
               {1, -33.3F, 0.25F, 47.5F}, {120.5F, 60, 119.5F, 160}, {99, 100, 98, 0}};
  for (const auto& s : steps) {
    const std::vector<Piece> pieces = pieces_of(s.t_start, s.temp_start, s.t_end, s.temp_end);
    ASSERT_FALSE(pieces.empty());
    double sum = 0;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      sum += pieces[j].piece_duration;
      EXPECT_GE(pieces[j].piece_duration, 0.0F);
      if (j > 0) {
        // A skipped or repeated interval would make this difference something other than 1.
        EXPECT_EQ(std::abs(pieces[j].factor_exponent - pieces[j - 1].factor_exponent), 1);
      }
    }
    // The tolerance grows with the step, because the crossing times come from a slope and
    // intercept rounded to 32 bits.
    EXPECT_NEAR(sum, s.t_start - s.t_end, 1e-4 * (s.t_start - s.t_end)) << s.temp_start;
  }
}

// Absurd temperatures cut into a bounded number of pieces: everything beyond
// the outermost intervals counts as one piece of each.
TEST(CutStep, AbsurdTemperaturesGiveBoundedPieces) {
  // An end beyond the limits takes the exponent of the outermost interval, 277 or -280. Warming
  // onto 100 degrees ends at -1, as the path only touches interval 10.
  const struct {
    float temp_start, temp_end;
    std::int32_t first_n, last_n;
  } cases[] = {{0, 1e30F, -10, 277},
               {-1e30F, 100, -280, -1},
               {1e30F, -1e30F, 277, -280},
               {3e38F, 3.4e38F, 277, 277}};
  for (const auto& c : cases) {
    const std::vector<Piece> pieces = pieces_of(10, c.temp_start, 0, c.temp_end);
    ASSERT_FALSE(pieces.empty());
    // Intervals -270 to 287 are 558 in all, the number that cooling from 1e30 to -1e30 passes
    // through.
    EXPECT_LE(pieces.size(), 558U);
    EXPECT_EQ(pieces.front().factor_exponent, c.first_n);
    EXPECT_EQ(pieces.back().factor_exponent, c.last_n);
    double sum = 0;
    for (const Piece& p : pieces) {
      // Slopes near 1e29 make the inner pieces vanishingly short, but none may become infinite or
      // NaN.
      EXPECT_TRUE(std::isfinite(p.piece_duration));
      sum += p.piece_duration;
    }
    EXPECT_NEAR(sum, 10.0, 1e-3);
  }
}

}  // namespace
}  // namespace tti
