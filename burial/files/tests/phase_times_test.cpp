// When the TTI crossed each phase's threshold, from the points the files
// hold: worked by hand on the hand-made run and variants of it.
#include "burial/files/phase_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "burial/files/tests/run_fixture.h"

namespace burial::testing {
namespace {

using Kind = PhaseTime::Kind;

struct Expected {
  Kind kind;
  double time_ma;
};

TEST(PhaseTimes, CrossingsWorkedByHand) {
  struct Case {
    const char* what;
    std::function<void(RunFixture&)> vary;
    std::array<Expected, 4> times;  // oil, wet gas, dry gas, degradation
  };
  const std::vector<Case> cases{
      {"the run itself",
       [](RunFixture&) {},
       {{{Kind::crossed, 90.0}, {Kind::crossed, 79.0}, {Kind::crossed, 55.0}, {Kind::never, 0}}}},
      // The onset report at 95 stands before the estimate of 90, and holds
      // it back.
      {"onset logged early",
       [](RunFixture& f) {
         RunFixture::replace_line(f.moni, 4, " onset of oil generation at      95.00");
       },
       {{{Kind::crossed, 95.0}, {Kind::crossed, 79.0}, {Kind::crossed, 55.0}, {Kind::never, 0}}}},
      // An index too large to print from 60 M.A. on: the path ends there;
      // the phase first logged then is named with that time.
      {"index too large",
       [](RunFixture& f) {
         for (int n = 4; n <= 7; ++n) {
           const std::string times[] = {"     60.00", "     40.00", "     20.00", "       .00"};
           RunFixture::replace_line(f.mature, n, times[n - 4] + " ***********#INF");
         }
         RunFixture::cut_from_line(f.moni, 10);
         f.moni += " " + std::string(72, '*') + "\r\n";
         for (const char* time : {"60.00", "40.00", "20.00", "  .00"})
           f.moni +=
               std::string(" degradation: tti = ***********#INF time =      ") + time + "\r\n";
       },
       {{{Kind::crossed, 90.0},
         {Kind::crossed, 79.0},
         {Kind::never, 0},
         {Kind::first_logged, 60.0}}}},
      // A report between the oil line at 80 (140) and the wet-gas line at
      // 70 (240): not consecutive pieces, so the logarithm:
      // 80 - 10 * ln(150 / 140) / ln(240 / 140) = 78.72.
      {"a report between two phase lines",
       [](RunFixture& f) {
         RunFixture::replace_line(f.moni, 8, " end of oil generation at      75.00");
       },
       {{{Kind::crossed, 90.0},
         {Kind::crossed, 80.0 - 10.0 * std::log(150.0 / 140.0) / std::log(240.0 / 140.0)},
         {Kind::crossed, 55.0},
         {Kind::never, 0}}}},
      // Already past the onset at the first point: crossed then.
      {"past the onset at the start",
       [](RunFixture& f) { RunFixture::replace_line(f.mature, 1, "    120.00       .2000E+02"); },
       {{{Kind::crossed, 120.0}, {Kind::crossed, 79.0}, {Kind::crossed, 55.0}, {Kind::never, 0}}}},
      // From a TTI of 0 no logarithm: the point at or past the threshold.
      {"from nothing",
       [](RunFixture& f) { RunFixture::replace_line(f.mature, 2, "    100.00       .0000E+00"); },
       {{{Kind::crossed, 85.0}, {Kind::crossed, 79.0}, {Kind::crossed, 55.0}, {Kind::never, 0}}}},
  };
  for (const Case& c : cases) {
    RunFixture fixture;
    c.vary(fixture);
    const auto times = phase_times(fixture.files());
    for (std::size_t h = 0; h < times.size(); ++h) {
      EXPECT_EQ(times[h].kind, c.times[h].kind) << c.what << ", phase " << h;
      if (times[h].kind != Kind::never) {
        EXPECT_NEAR(times[h].time_ma, c.times[h].time_ma, 1e-9) << c.what << ", phase " << h;
      }
    }
  }
}

}  // namespace
}  // namespace burial::testing
