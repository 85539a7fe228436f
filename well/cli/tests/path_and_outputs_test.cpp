// burial-well --path on hand-made paths, and how the two files are written:
// where, replaced whole, left alone when the run fails; the summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "well/cli/tests/well_run.h"

namespace fs = std::filesystem;

namespace {

// 10 Myr at 105 C, in the 100-110 C interval whose factor is 1, then 10
// Myr more: the TTI is the time spent, 10 and then 20, and 15 is crossed
// half-way through the second step, at 5 Ma.
const std::string held_path =
    "# held in the reference interval\n"
    "time_ma,temperature_c\r\n"
    "20,105\r\n"
    "\r\n"
    "10,105\r\n"
    "# the last step\n"
    "0,105\r\n";

TEST(PathInput, RowsKeepTheGivenValuesWithoutDepths) {
  const WellRun run = run_well({"--path", "held.csv"}, {{"held.csv", held_path}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::istringstream csv(run.files.at("horizons.csv"));
  std::string line;
  std::vector<std::string> starts;
  while (std::getline(csv, line)) {
    ASSERT_TRUE(line.ends_with('\r')) << line;
    starts.push_back(
        line.substr(0, line.find(',', line.find(',', line.find(',', line.find(',') + 1) + 1) + 1)));
  }
  const std::vector<std::string> expected = {"horizon,time_ma,depth_km,temperature_c",
                                             "path,20,,105", "path,10,,105", "path,0,,105"};
  EXPECT_EQ(starts, expected);
  const std::string& horizons = run.files.at("horizons.csv");
  EXPECT_NE(horizons.find("path,10,,105,10,"), std::string::npos) << horizons;
  EXPECT_NE(horizons.find("path,0,,105,20,"), std::string::npos) << horizons;
}

TEST(PathInput, ThresholdCrossedInsideTheStep) {
  const WellRun run = run_well({"--path", "held.csv"}, {{"held.csv", held_path}});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& windows = run.files.at("windows.csv");
  EXPECT_TRUE(windows.starts_with("horizon,measure,threshold,time_ma\r\n")) << windows;
  EXPECT_NE(windows.find("\r\npath,tti,15,5.0000\r\n"), std::string::npos) << windows;
  EXPECT_NE(windows.find("\r\npath,tti,75,\r\n"), std::string::npos) << windows;  // never
}

TEST(Outputs, AMissingOutputDirectoryIsMade) {
  const ScratchDir dir("burial-well-out");
  write_file(dir.path() / "held.csv", held_path);
  const WellRun run = run_well_in(dir.path(), {"--path", "held.csv", "-o", "runs/first"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.files.contains("runs/first/horizons.csv"));
  EXPECT_TRUE(run.files.contains("runs/first/windows.csv"));
  EXPECT_FALSE(run.files.contains("horizons.csv"));
  const WellRun again = run_well_in(dir.path(), {"--path", "held.csv", "--output=runs/first"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.files, run.files);  // the same run gives the same files
}

// An older, longer file is replaced whole, a link to another file is
// replaced by a file of its own, and nothing else stays in the directory.
TEST(Outputs, ExistingFilesAreReplacedWhole) {
  const ScratchDir dir("burial-well-out");
  write_file(dir.path() / "held.csv", held_path);
  write_file(dir.path() / "horizons.csv", std::string(100000, 'x'));
  write_file(dir.path() / "other.txt", "kept");
  fs::create_symlink("other.txt", dir.path() / "windows.csv");
  const WellRun run = run_well_in(dir.path(), {"--path", "held.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.files.at("horizons.csv").starts_with("horizon,time_ma,"));
  EXPECT_EQ(run.files.at("horizons.csv").find('x'), std::string::npos);
  EXPECT_FALSE(fs::is_symlink(dir.path() / "windows.csv"));
  EXPECT_EQ(run.files.at("other.txt"), "kept");
  EXPECT_EQ(run.files.size(), 4U);  // held.csv, other.txt and the two outputs
}

TEST(Outputs, AFailedRunLeavesTheOldFilesAsTheyWere) {
  const ScratchDir dir("burial-well-out");
  write_file(dir.path() / "bad.csv", "time_ma,temperature_c\n10,abc\n");
  write_file(dir.path() / "horizons.csv", "old horizons");
  write_file(dir.path() / "windows.csv", "old windows");
  const WellRun run = run_well_in(dir.path(), {"--path", "bad.csv", "-o", "."});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.files.at("horizons.csv"), "old horizons");
  EXPECT_EQ(run.files.at("windows.csv"), "old windows");
  EXPECT_EQ(run.files.size(), 3U);
}

// A file of the set that cannot be replaced (a directory in its place)
// stops the run before either is: both old files stay, no temporary file.
TEST(Outputs, WhenOneFileCannotBeReplacedNeitherIs) {
  const ScratchDir dir("burial-well-out");
  write_file(dir.path() / "held.csv", held_path);
  write_file(dir.path() / "horizons.csv", "old horizons");
  fs::create_directory(dir.path() / "windows.csv");
  const WellRun run = run_well_in(dir.path(), {"--path", "held.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("windows.csv: cannot be replaced (Is a directory)"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.files.at("horizons.csv"), "old horizons");
  EXPECT_EQ(run.files.size(), 3U);  // held.csv, the old horizons.csv and the directory
}

TEST(Outputs, AnOutputThatIsAFileIsADataError) {
  const ScratchDir dir("burial-well-out");
  write_file(dir.path() / "held.csv", held_path);
  write_file(dir.path() / "taken", "a file");
  const WellRun run = run_well_in(dir.path(), {"--path", "held.csv", "-o", "taken"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("taken"), std::string::npos) << run.err;
  EXPECT_EQ(run.files.size(), 2U);
}

// The summary: the state at the end of the path with its units and the
// window times, every line of it on an 80-column terminal.
TEST(Summary, PresentDayAndWindowsWithUnitsIn80Columns) {
  const WellRun run = run_well({"--path", "held.csv"}, {{"held.csv", held_path}});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream out(run.out);
  std::string line;
  while (std::getline(out, line)) EXPECT_LE(line.size(), 80U) << line;
  for (const char* text :
       {"0.00 M.A.", "depth", "km", "105.00  C", "TTI", "%Ro", "5.00 M.A.", "never"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

}  // namespace
