// The sweep's progress line: silent for a short sweep, rewritten in place on
// a terminal, occasional whole lines elsewhere.
#include "well/study/progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace well::study {
namespace {

// Feeds SweepProgress pairs of models done and seconds passed, then compares everything it wrote
// with the expected text. The seconds are arguments, so the cases need no waiting. Updates come in
// rising order and finish is called once after them.
struct Case {
  const char* name;
  bool terminal;
  std::size_t total;
  std::vector<std::pair<std::size_t, double>> updates;  // done, seconds
  double end;
  std::string expected;
};

TEST(SweepProgress, ShowsOnlyAfterASecondInTheFormOfItsStream) {
  // On the terminal the update at 1.05 s is dropped, 0.05 s after the last. In the log 45 falls in
  // the same tenth as 40, while 52 opens a new one. In the slow log 30 s comes 28 s after the line
  // at 2 s and is silent, but 63 s comes 61 s after it.
  const std::vector<Case> cases = {
      {"short sweep, terminal", true, 100, {{10, 0.2}, {50, 0.5}, {100, 0.9}}, 0.95, ""},
      {"short sweep, log", false, 100, {{10, 0.2}, {100, 0.9}}, 0.95, ""},
      {"terminal, rewritten at most ten times a second",
       true,
       100,
       {{10, 0.5}, {40, 1.0}, {45, 1.05}, {60, 1.2}, {100, 1.5}},
       1.5,
       "\rburial-well: sweep 40/100 models (40%), 1.0 s"
       "\rburial-well: sweep 60/100 models (60%), 1.2 s"
       "\rburial-well: sweep 100/100 models (100%), 1.5 s"
       "\rburial-well: sweep 100/100 models (100%), 1.5 s\n"},
      {"log, a line per tenth",
       false,
       100,
       {{40, 1.0}, {45, 1.2}, {52, 1.4}, {100, 2.0}},
       2.0,
       "burial-well: sweep 40/100 models (40%), 1.0 s\n"
       "burial-well: sweep 52/100 models (52%), 1.4 s\n"
       "burial-well: sweep 100/100 models (100%), 2.0 s\n"},
      {"log, a slow tenth still gives a line a minute",
       false,
       1000,
       {{1, 2.0}, {2, 30.0}, {3, 63.0}, {1000, 64.0}},
       64.0,
       "burial-well: sweep 1/1000 models (0%), 2.0 s\n"
       "burial-well: sweep 3/1000 models (0%), 63.0 s\n"
       "burial-well: sweep 1000/1000 models (100%), 64.0 s\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    SweepProgress progress(out, c.terminal, c.total);
    for (auto [done, seconds] : c.updates) progress.update(done, seconds);
    // On a terminal finish writes the last line again with a newline; in a log that already shows
    // 100/100 it adds nothing.
    progress.finish(c.end);
    EXPECT_EQ(out.str(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace well::study
