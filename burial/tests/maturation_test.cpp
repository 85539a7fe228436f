/*
 * Feeds small histories of time and temperature to maturation() and compares MATURE.DAT and
 * MONI.DAT with literal bytes. One parameterised test covers the arithmetic and the phase reports;
 * the single tests after it cover the state handed back, the title field and extreme temperatures.
 * Records end in CR LF, which line() and lines_of() add, so the tables hold the bare text.
 */
#include "burial/maturation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "burial/tests/maturation_fixture.h"
#include "tti/tests/history_rows.h"

namespace burial {
namespace {

using testing::line;
using testing::separator;
using tti::testing::history_of;

// Ten characters and 62 blanks fill the 72 columns exactly, so neither padding nor cutting plays a
// part in the cases that use it.
const std::string title = "Test basin" + std::string(62, ' ');
const std::string moni_head = line(" " + title) + line("");

std::string lines_of(const std::vector<std::string>& texts) {
  std::string bytes;
  for (const std::string& text : texts) bytes += line(text);
  return bytes;
}

struct MaturationCase {
  std::string name;
  std::vector<std::pair<float, float>> rows;  // time, temperature
  std::vector<std::string> mature;
  std::vector<std::string> moni;  // after the title and the empty line
};

void PrintTo(const MaturationCase& c, std::ostream* os) {
  *os << c.name;
}

class MaturationTest : public testing::MaturationFixture,
                       public ::testing::WithParamInterface<MaturationCase> {};

TEST_P(MaturationTest, WritesBothFiles) {
  const MaturationCase& c = GetParam();
  maturation(io(), history_of(c.rows), title);
  EXPECT_EQ(file("MATURE.DAT"), lines_of(c.mature));
  EXPECT_EQ(file("MONI.DAT"), moni_head + lines_of(c.moni));
  EXPECT_EQ(screen(), "");
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
const std::string first_0 = "       .00       .2000E-02";
const std::string first_10 = "     10.00       .2000E-02";

// The index grows by time multiplied by a rate that is 1 from 100 to 110 degrees and doubles every
// 10 degrees. WarmingStep climbs 1 degree per M.A.: 5 x 0.5 + 10 x 1 + 10 x 2 + 5 x 4 = 52.5, and
// its oil line at 5.00 is the sum before the last piece, 32.5. IncreasingTimesAreSkipped ignores
// the step from 10 to 20, then takes 20 M.A. at rate 32 off a clock still at 10, giving 640 at
// -10. A step with one nan end counts at the other end's temperature; with two, only the time
// moves.
INSTANTIATE_TEST_SUITE_P(
    Histories, MaturationTest,
    ::testing::Values(
        MaturationCase{"WarmingStep",
                       {{30, 95}, {0, 125}},
                       {"     30.00       .2000E-02", "       .00       .5250E+02"},
                       {separator, " oil generation: tti =       .3250E+02 time =       5.00",
                        " oil generation: tti =       .5250E+02 time =        .00"}},
        MaturationCase{"CoolingStep",
                       {{25, 125}, {0, 100}},
                       {"     25.00       .2000E-02", "       .00       .5000E+02"},
                       {separator, " oil generation: tti =       .2000E+02 time =      20.00",
                        " oil generation: tti =       .4000E+02 time =      10.00",
                        " oil generation: tti =       .5000E+02 time =        .00"}},
        MaturationCase{"ConstantTemperature",
                       {{10, 105}, {0, 105}},
                       {first_10, "       .00       .1000E+02"},
                       {}},
        MaturationCase{
            "SingleInterval", {{10, 103}, {0, 107}}, {first_10, "       .00       .1000E+02"}, {}},
        MaturationCase{"CoolingWithinOneInterval",
                       {{10, 25.3F}, {0, 20}},
                       {first_10, "       .00       .3906E-01"},
                       {}},
        MaturationCase{
            "BelowZero", {{10, -5}, {0, 0}}, {first_10, "       .00       .4883E-02"}, {}},
        MaturationCase{"EqualTimesAreSkipped",
                       {{10, 50}, {10, 60}, {0, 60}},
                       {first_10, "       .00       .6250E+00"},
                       {}},
        MaturationCase{"PresentDayAfterTimeZero",
                       {{10, 80}, {0, 50}, {0, 20}},
                       {first_10, "       .00       .7292E+00"},
                       {}},
        MaturationCase{"IncreasingTimesAreSkipped",
                       {{10, 50}, {20, 150}, {0, 150}},
                       {first_10, "    -10.00       .6400E+03"},
                       {separator, " wet-gas generation: tti =       .6400E+03 time =     -10.00"}},
        MaturationCase{"StepWithoutTemperatureCarriesTheTime",
                       {{100, 20}, {90, nan}, {80, nan}, {0, 20}},
                       {"    100.00       .2000E-02", "     90.00       .3906E-01",
                        "     80.00       .3906E-01", "       .00       .3516E+00"},
                       {}},
        MaturationCase{"OneRow", {{50, 80}}, {"     50.00       .2000E-02"}, {}},
        MaturationCase{"NoRows", {}, {first_0}, {}}),
    [](const auto& info) { return info.param.name; });

using MaturationRun = testing::MaturationFixture;

// The state is the caller's: the time and index reached and the phase states
// stand as the last piece left them.
TEST_F(MaturationRun, LeavesTheStateAtTheEndOfThePath) {
  MaturationState state;
  maturation(io(), history_of({{30, 95}, {0, 125}}), title, state);
  // The files show four digits, but this check is finer: 52.502 would fail, so the .2000E-02 of
  // the first record must not be part of the sum.
  EXPECT_FLOAT_EQ(state.tti, 52.5F);
  EXPECT_FLOAT_EQ(state.current_time, 0.0F);
  EXPECT_EQ(state.phases[0], PhaseState::in_phase);  // oil generation
  EXPECT_EQ(state.phases[1], PhaseState::none);      // wet-gas generation
}

// A title shorter than its 72 columns is blank-padded, a longer one cut.
TEST_F(MaturationRun, TitleFillsItsSeventyTwoColumns) {
  maturation(io(), history_of({}), "Short");
  EXPECT_EQ(file("MONI.DAT"), line(" Short" + std::string(67, ' ')) + line(""));
  // The second run writes to the same directory and must replace MONI.DAT, not add to it.
  maturation(io(), history_of({}), std::string(80, 'x'));
  EXPECT_EQ(file("MONI.DAT"), line(" " + std::string(72, 'x')) + line(""));
}

// A title longer than its 72 bytes is cut where no UTF-8 character is split,
// then blank-padded.
TEST_F(MaturationRun, TitleIsCutAtACharacterBoundary) {
  const std::string e_acute = "\xC3\xA9";
  std::string title = "a";
  for (int k = 0; k < 40; ++k) title += e_acute;
  // One byte for the a and 35 two-byte characters make 71. The 72nd byte would be half of the next
  // character, so a blank takes its place.
  std::string field = "a";
  for (int k = 0; k < 35; ++k) field += e_acute;
  maturation(io(), history_of({}), title);
  EXPECT_EQ(file("MONI.DAT"), line(" " + field + " ") + line(""));
}

// Temperatures far beyond any real horizon still give a bounded path: the
// cold extreme adds next to nothing, the hot one an infinite index.
TEST_F(MaturationRun, AbsurdTemperaturesFinish) {
  maturation(io(), history_of({{10, -1e30F}, {5, 100}, {0, 1e30F}}), title);
  const std::string mature = file("MATURE.DAT");
  ASSERT_EQ(mature.size(), 3 * line(first_10).size()) << mature;
  // The rise to 100 degrees runs at 2e29 degrees per M.A., so each 10 degrees last 5e-29. The
  // rates below 100, .5 + .25 + and so on, add up to 1, which gives .5000E-28. Two records of 28
  // bytes make the 56.
  EXPECT_EQ(mature.substr(0, 56), lines_of({first_10, "      5.00       .5000E-28"}));
  EXPECT_EQ(mature.substr(56, 11), "       .00 ");
  // The search starts at 67, which is 56 plus the ten time columns and the blank just compared, so
  // it looks only at the index of the last record.
  EXPECT_NE(mature.find("#INF", 67), std::string::npos) << mature;
}

}  // namespace
}  // namespace burial
