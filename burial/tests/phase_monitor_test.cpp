/*
 * Drives phase_monitor with rows of times and index values and checks two results: the exact text
 * of the log written through unit 12 and the four phase states left behind. Each row makes its
 * calls on one log and one set of states, so a later call sees what an earlier one reported. The
 * unit is opened before the log is used and closed before the file is read back. A separate test
 * feeds an infinite index, whose printed form is matched only in part.
 */
#include "burial/phase_monitor.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "burial/tests/maturation_fixture.h"

namespace burial {
namespace {

using testing::line;
using testing::separator;

using States = PhaseStates;  // oil, wet gas, dry gas, degradation
// Short forms that keep the rows below readable. A phase goes to R when the report that announces
// it is written, which for wet gas is the end of oil generation, and to P with its own log line; a
// jump in the index can take it from N straight to P.
constexpr PhaseState N = PhaseState::none;
constexpr PhaseState R = PhaseState::reported;
constexpr PhaseState P = PhaseState::in_phase;

struct Call {
  float current_time;
  float tti;
};

// The lines are the whole log expected, without their line ends; an empty list means that the
// calls must write nothing.
struct MonitorCase {
  std::string name;
  States before;
  std::vector<Call> calls;
  std::vector<std::string> lines;
  States after;
};

// Googletest finds this overload by the argument's type and shows the row's name in place of a
// dump of its bytes.
void PrintTo(const MonitorCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string onset_20 = " onset of oil generation at      20.00";

using PhaseLogTest = testing::MaturationFixture;

// Inside burial a plain testing:: means burial's own namespace, so googletest's needs the leading
// colons. The alias above serves the test that takes no row.
class PhaseMonitorTest : public testing::MaturationFixture,
                         public ::testing::WithParamInterface<MonitorCase> {};

TEST_P(PhaseMonitorTest, WritesTheLogAndMovesTheStates) {
  const MonitorCase& c = GetParam();
  fmtio::open_unit(io(), 12, "MONI.DAT", fmtio::OpenMode::new_file);
  PhaseLog log(io(), 12);
  // The row is const, so the calls change a copy of its states.
  States states = c.before;
  for (const Call& call : c.calls) {
    phase_monitor(log, call.current_time, call.tti, states);
  }
  fmtio::close_unit(io(), 12);

  std::string expected;
  // The log is compared as one text, so a surplus, missing or misplaced separator fails the row
  // too.
  for (const std::string& text : c.lines) expected += line(text);
  EXPECT_EQ(file("MONI.DAT"), expected);
  EXPECT_EQ(states, c.after);
}

// The rows sit on the edges of the bands. For oil, 13.99 writes nothing, 14 and 16 give the onset
// report, and 15 after that report gives a phase line, not a second report. From 10 to 20 the
// index passes over 14 to 16 entirely, so no onset is reported and oil goes from N to P behind a
// single separator. A phase jumped over stays N, as wet gas does at 2000.
INSTANTIATE_TEST_SUITE_P(
    Transitions, PhaseMonitorTest,
    ::testing::Values(
        MonitorCase{
            "NothingBelowTheOnset", {N, N, N, N}, {{30, 0}, {20, 13.99F}}, {}, {N, N, N, N}},
        MonitorCase{"OnsetThenPhaseLine",
                    {N, N, N, N},
                    {{20, 14}, {10, 17}},
                    {separator, onset_20, separator, separator,
                     " oil generation: tti =       .1700E+02 time =      10.00"},
                    {P, N, N, N}},
        MonitorCase{"NoSecondReportInsideTheReportBand",
                    {N, N, N, N},
                    {{20, 14}, {10, 15}},
                    {separator, onset_20, separator, separator,
                     " oil generation: tti =       .1500E+02 time =      10.00"},
                    {P, N, N, N}},
        MonitorCase{"ReportBandIncludesItsUpperEnd",
                    {N, N, N, N},
                    {{20, 16}},
                    {separator, onset_20, separator},
                    {R, N, N, N}},
        MonitorCase{"PieceStepsOverTheReportBand",
                    {N, N, N, N},
                    {{20, 10}, {10, 20}},
                    {separator, " oil generation: tti =       .2000E+02 time =      10.00"},
                    {P, N, N, N}},
        MonitorCase{"OneLinePerCallWithinThePhase",
                    {P, N, N, N},
                    {{5, 15}, {4, 149.9F}},
                    {" oil generation: tti =       .1500E+02 time =       5.00",
                     " oil generation: tti =       .1499E+03 time =       4.00"},
                    {P, N, N, N}},
        MonitorCase{"EndOfOilAtTheLowerEnd",
                    {P, N, N, N},
                    {{3, 150}, {2, 160}},
                    {separator, " end of oil generation at       3.00", separator, separator,
                     " wet-gas generation: tti =       .1600E+03 time =       2.00"},
                    {P, P, N, N}},
        MonitorCase{"EndOfOilAtTheUpperEnd",
                    {P, N, N, N},
                    {{3, 165}},
                    {separator, " end of oil generation at       3.00", separator},
                    {P, R, N, N}},
        MonitorCase{"JumpOverTheWholeWetGasBand",
                    {P, N, N, N},
                    {{2, 2000}},
                    {separator, " dry-gas generation: tti =       .2000E+04 time =       2.00"},
                    {P, N, P, N}},
        MonitorCase{"JumpOverTheWholeOilBand",
                    {N, N, N, N},
                    {{10, 10}, {5, 200}},
                    {separator, " wet-gas generation: tti =       .2000E+03 time =       5.00"},
                    {N, P, N, N}},
        MonitorCase{"EndOfWetGasBeforeTheDryGasPhase",
                    {P, P, N, N},
                    {{1, 1450}},
                    {separator, " end of wet-gas generation at       1.00", separator},
                    {P, P, R, N}},
        MonitorCase{"EndOfDryGas",
                    {P, P, P, N},
                    {{1, 64500}, {0, 65500}, {0, 66000}},
                    {separator, " end of dry-gas generation at       1.00", separator, separator,
                     " degradation: tti =       .6550E+05 time =        .00",
                     " degradation: tti =       .6600E+05 time =        .00"},
                    {P, P, P, P}},
        MonitorCase{"DegradationWithoutItsReport",
                    {P, P, P, N},
                    {{1, 70000}},
                    {separator, " degradation: tti =       .7000E+05 time =       1.00"},
                    {P, P, P, P}}),
    [](const auto& info) { return info.param.name; });

// The last phase has no upper end: even an infinite index is degradation.
TEST_F(PhaseLogTest, DegradationHasNoUpperEnd) {
  fmtio::open_unit(io(), 12, "MONI.DAT", fmtio::OpenMode::new_file);
  PhaseLog log(io(), 12);
  States states{P, P, P, P};
  const float time = 0.0F;
  const float tti = std::numeric_limits<float>::infinity();
  phase_monitor(log, time, tti, states);
  fmtio::close_unit(io(), 12);
  const std::string text = file("MONI.DAT");
  EXPECT_EQ(text.substr(0, 20), " degradation: tti = ");
  EXPECT_NE(text.find("#INF"), std::string::npos) << text;
  // The text before the value is 20 characters and the value's field 15, so the time starts at
  // offset 35; this shows that infinity still fills its field exactly.
  EXPECT_EQ(text.substr(35), " time =        .00\r\n");
  EXPECT_EQ(states, (States{P, P, P, P}));
}

}  // namespace
}  // namespace burial
