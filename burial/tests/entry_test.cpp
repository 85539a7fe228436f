// Data entry on its own: the rows it leaves in the history table, with the
// thermal regime in force when each interval came in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "burial/exposure.h"
#include "burial/file_entry.h"
#include "burial/formats.h"
#include "burial/history/units.h"
#include "burial/run_state.h"
#include "burial/terminal_entry.h"
#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"

namespace burial {
namespace {

using Rows = std::vector<std::pair<float, float>>;  // (time, temperature)

struct EntryRun {
  Rows rows;
  float depth;
  std::string screen;
};

EntryRun enter(bool from_file, bool metric, bool shale_known, const std::string& typed,
               const std::string& file = "") {
  ScratchDir dir;
  if (from_file) {
    std::ofstream(dir.path() / "HIST.DAT", std::ios::binary) << file;
  }
  std::istringstream keyboard(typed);
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, dir.path());
  const Formats formats;
  RunState run;
  run.setup.metric = metric;
  run.setup.shale_known = shale_known;
  fmtio::open_unit(io, burial_unit, "BURIAL.DAT", fmtio::OpenMode::new_file);
  if (from_file) {
    enter_from_file(io, formats, run);
  } else {
    enter_from_terminal(io, formats, run);
  }
  fmtio::close_unit(io, input_unit);
  fmtio::close_unit(io, burial_unit);
  EntryRun result{{}, run.history.depth(), screen.str()};
  for (int i = 0; i < run.history.table().npoints; ++i) {
    result.rows.emplace_back(run.history.table().time[i], run.history.table().temp[i]);
  }
  return result;
}

TEST(Entry, KeyboardRegimeChangesApplyToLaterIntervalsOnly) {
  // 20 °C and 30 °C/km; a change at the thickness of the 2nd interval to
  // 10 °C and 50 °C/km; a change at the time of the 3rd to 0 °C, 100 °C/km.
  const auto run = enter(false, true, false,
                         "20\n30\n100\n1\ny\n"
                         "90\n***\n10\n50\n"
                         "80\n1\ny\n"
                         "x\n0\n100\n"
                         "70\n-0.5\nn\n");
  EXPECT_EQ(run.rows, (Rows{{100.0f, 50.0f}, {80.0f, 110.0f}, {70.0f, 150.0f}}));
  EXPECT_EQ(run.depth, 1.5f);
}

TEST(Entry, FileRegimeChangesApplyFromTheNextLine) {
  const auto run = enter(true, true, true, "HIST.DAT\n20\n30\n10\n50\n",
                         "100 1.0 0\n"
                         "90 *** 0\n"
                         "80 1.0 0\n");
  EXPECT_EQ(run.rows, (Rows{{100.0f, 50.0f}, {80.0f, 110.0f}}));
}

TEST(Entry, FeetAndShaleAreConvertedBeforeTheDepthIsAdded) {
  const auto run = enter(false, false, true, "0\n100\n10\n1000\n0\nn\n");
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.depth, 0.3048f);
  EXPECT_EQ(run.rows[0].second, static_cast<float>(100.0 * static_cast<double>(0.3048f)));
}

TEST(Entry, RefusedTimeIsNotStoredAndLeavesTheTimeOfTheLastInterval) {
  // After the refused 60, a "***" typed as the time shows the time of the
  // last stored interval, not the refused one.
  const auto run = enter(false, true, false, "20\n30\n50\n1\ny\n60\n***\n20\n30\n40\n1\nn\n");
  EXPECT_EQ(run.rows, (Rows{{50.0f, 50.0f}, {40.0f, 80.0f}}));
  EXPECT_NE(run.screen.find("Time:   50.00 M.A."), std::string::npos) << run.screen;
  EXPECT_EQ(run.screen.find("Time:   60.00 M.A."), std::string::npos) << run.screen;
}

TEST(Entry, ARegimeChangeAfterADroppedIntervalShowsTheLastStoredTime) {
  // An interval dropped for its order (file) or for a full table (keyboard),
  // then "***" as the next time: the time line shows the latest stored time.
  std::string full_table = "20\n30\n";
  for (int i = 0; i < 99; ++i) full_table += std::to_string(200 - i) + "\n0.01\ny\n";
  full_table += "50\n1\ny\n***\n10\n50\n40\n1\nn\n";
  const struct {
    const char* name;
    bool from_file;
    std::string typed;
    std::string file;
    const char* shown;
    const char* not_shown;
  } cases[] = {
      {"file: after a refused line", true, "HIST.DAT\n20\n30\n10\n50\n",
       "100 1 0\n90 1 0\n95 1 0\n*** 1 0\n80 1 0\n", "Time:   90.00 M.A.", "Time:   95.00 M.A."},
      {"keyboard: after a full table", false, full_table, "", "Time:  102.00 M.A.",
       "Time:   50.00 M.A."},
  };
  for (const auto& c : cases) {
    const auto run = enter(c.from_file, true, c.from_file, c.typed, c.file);
    EXPECT_NE(run.screen.find(c.shown), std::string::npos) << c.name << "\n" << run.screen;
    EXPECT_EQ(run.screen.find(c.not_shown), std::string::npos) << c.name << "\n" << run.screen;
  }
}

TEST(Entry, OnlyAYesToTheExposureQuestionAddsThePresentDay) {
  const struct {
    const char* typed;
    int rows;
  } cases[] = {{"Y\n", 2}, {"y\n", 2}, {"n\n", 1}, {"\n", 1}, {"x\n", 1}};
  for (const auto& c : cases) {
    ScratchDir dir;
    std::istringstream keyboard(c.typed);
    std::ostringstream screen;
    fmtio::Io io(keyboard, screen, {}, dir.path());
    const Formats formats;
    RunState run;
    run.regime.surface_temp = 12.0f;
    run.history.add_interval_row(10.0f, 0.0f, 0.0f, 0.0f);
    fmtio::open_unit(io, burial_unit, "BURIAL.DAT", fmtio::OpenMode::new_file);
    ask_exposure(io, formats, run);
    fmtio::close_unit(io, burial_unit);
    EXPECT_EQ(run.history.table().npoints, c.rows) << c.typed;
    EXPECT_EQ(dir.read("BURIAL.DAT"), c.rows == 2 ? "        .00      .0000\r\n" : "") << c.typed;
    if (c.rows == 2) {
      EXPECT_EQ(run.history.table().temp[1], 12.0f);
    }
  }
}

}  // namespace
}  // namespace burial
