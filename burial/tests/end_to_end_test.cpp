// The built program run in a scratch directory with a scripted keyboard:
// BURIAL.DAT byte for byte and the console lines that matter.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "burial/tests/run_burial.h"
#include "testing/scratch_dir.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Help refused, a title, then the menu, metric and shale answers.
std::string setup(const char* menu, const char* metric, const char* shale) {
  // Each newline ends one answer. Menu "1" leads to typed intervals and "2" to a history file, so
  // callers append what is asked next: for "1" the surface temperature and gradient, for "2" the
  // file name and then those two.
  return std::string("n\nTest run\n") + menu + "\n" + metric + "\n" + shale + "\n";
}

// The stop message follows the last answer on the screen line it leaves.
bool ends_with_stop(const std::string& out) {
  const auto lines = screen_lines(out);
  return lines.size() >= 2 && lines.back().empty() &&
         lines[lines.size() - 2].ends_with("Stop - Program terminated.");
}

// One BURIAL.DAT record for a time and depth of at least 1 in magnitude,
// where the fixed-point forms agree with printf's.
std::string record(double time, double depth) {
  // Each number takes a blank and ten columns, so a record is 11 + 11 characters plus CR LF. Below
  // 1, printf would write 0.50 where the program writes .50, so the present-day record cannot come
  // from here and is spelled out below.
  char text[64];
  std::snprintf(text, sizeof text, " %10.2f %10.4f\r\n", time, depth);
  return text;
}

// What an exposed horizon gets as its last record: time and depth zero, whatever the intervals add
// up to. After a depth of -.7500 it is still .0000.
const std::string present_day = "        .00      .0000\r\n";

struct RunCase {
  const char* name;
  std::string typed;
  Files files;
  std::string burial_dat;
  std::vector<std::string> shown;  // texts the console must show
};

TEST(EndToEnd, HistoriesGiveBurialDatExactly) {
  // Depths are running sums in kilometres whatever unit was typed: 0.5 then -1.25 gives .5000 and
  // -.7500, and 1000 feet gives .3048. With shale known, a thickness of 1.0 at shale 0.5 counts as
  // 2.6667, while shale 0 leaves it at 1.0, so the next total is 3.6667. A value that is not a
  // number inside the history drops that interval and asks for a new temperature and gradient, so
  // those scripts hold two more numbers. A text header in a file does the same, at time .00.
  const RunCase cases[] = {
      {"keyboard, metric: the worked example",
       setup("1", "y", "n") + "20\n30\n100\n1.5\nn\nn\n",
       {},
       "     100.00     1.5000\r\n",
       {"Time: Inception of burial", "Enter ambient surface temperature (degrees C): ",
        "Enter geothermal gradient (degrees C/km): ",
        "Enter time, thickness, (and % shale) one value per line.",
        "{\"***\" as the second value to change gradient, temperature}", "More? ",
        "Are the strata under consideration presently exposed at the surface? "}},
      {"keyboard: erosion below the surface, empty More? answer, exposed",
       setup("1", "Y", "N") + "20\n30\n100\n0.5\ny\n50\n-1.25\n\nY\n",
       {},
       "     100.00      .5000\r\n      50.00     -.7500\r\n" + present_day,
       {}},
      {"keyboard: feet",
       setup("1", "n", "n") + "20\n30\n10\n1000\nn\nn\n",
       {},
       "      10.00      .3048\r\n",
       {}},
      {"keyboard: shale decompaction",
       setup("1", "y", "y") + "20\n30\n100\n1.0\n0.5\nn\nn\n",
       {},
       "     100.00     2.6667\r\n",
       {}},
      {"keyboard: one value per READ, the rest of the line is dropped",
       setup("1", "y", "n") + "20 99\n30\n100 1.5\n2.0\nn\nn\n",
       {},
       "     100.00     2.0000\r\n",
       {}},
      {"keyboard: regime change at the first time",
       setup("1", "y", "n") + "20\n30\n***\n25\n40\n100\n1.0\nn\nn\n",
       {},
       "     100.00     1.0000\r\n",
       {"Time:     .00 M.A."}},
      {"keyboard: regime change at the thickness",
       setup("1", "y", "n") + "20\n30\n100\n***\n25\n40\n90\n1.0\nn\nn\n",
       {},
       "      90.00     1.0000\r\n",
       {"Time:  100.00 M.A."}},
      {"keyboard: regime change at the shale value",
       setup("1", "y", "y") + "20\n30\n100\n1.0\nabc\n25\n40\n90\n1.0\n0\nn\nn\n",
       {},
       "      90.00     1.0000\r\n",
       {"Time:  100.00 M.A."}},
      {"keyboard: out of order is typed again, equal times pass",
       setup("1", "y", "n") + "20\n30\n50\n1.0\ny\n60\n40\n0.5\ny\n40\n0.5\nn\nn\n",
       {},
       "      50.00     1.0000\r\n      40.00     1.5000\r\n      40.00     2.0000\r\n",
       {"Time   60.00 M.A. is older than the previous   50.00 M.A.; enter it again."}},
      {"file: blank lines and commas",
       setup("2", "y", "n") + "hist.dat\n20\n30\nn\n",
       {{"HIST.DAT", "100 1.0\n\n\n50, 0.5\n"}},
       "     100.00     1.0000\r\n      50.00     1.5000\r\n",
       {"What is the name of your input file? ", "Time: Inception of burial"}},
      {"file: an interval over several lines, with shale",
       setup("2", "y", "y") + "HIST.DAT\n20\n30\nn\n",
       {{"HIST.DAT", "100\n1.0\n0.5\n50 1.0\n0\n"}},
       "     100.00     2.6667\r\n      50.00     3.6667\r\n",
       {}},
      {"file: DOS line ends, feet",
       setup("2", "n", "n") + "HIST.DAT\n20\n30\nn\n",
       {{"HIST.DAT", "10 1000\r\n5 -1000\r\n"}},
       "      10.00      .3048\r\n       5.00      .0000\r\n",
       {}},
      {"file: text header and a regime marker",
       setup("2", "y", "n") + "hist.dat\n20\n30\n25\n35\n15\n45\nn\n",
       {{"HIST.DAT", "Time Thickness\n100 1.0\n10.0 ***\n5 0.5\n"}},
       "     100.00     1.0000\r\n       5.00     1.5000\r\n",
       {"Time:     .00 M.A.", "Time:   10.00 M.A."}},
      {"file: out of order line is reported and skipped",
       setup("2", "y", "n") + "hist.dat\n20\n30\nn\n",
       {{"HIST.DAT", "50 1.0\n60 1.0\n40 0.5\n"}},
       "      50.00     1.0000\r\n      40.00     1.5000\r\n",
       {"Line 2 not stored: time   60.00 M.A. is older than the previous   50.00 M.A."}},
      {"file: an incomplete last interval is not added",
       setup("2", "y", "n") + "hist.dat\n20\n30\nn\n",
       {{"HIST.DAT", "100 1.0\n50\n"}},
       "     100.00     1.0000\r\n",
       {}},
      {"file: empty, exposed",
       setup("2", "y", "n") + "hist.dat\n20\n30\ny\n",
       {{"HIST.DAT", ""}},
       present_day,
       {"Are the strata"}},
      {"file: empty, not exposed",
       setup("2", "y", "n") + "hist.dat\n20\n30\nn\n",
       {{"HIST.DAT", ""}},
       "",
       {}},
      {"file: name typed in another case than on disk",
       setup("2", "y", "n") + "HISTORY.DAT\n20\n30\nn\n",
       {{"History.Dat", "100 1.0\n"}},
       "     100.00     1.0000\r\n",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = run_burial(c.typed, c.files);
    EXPECT_EQ(run.status, 0) << run.out;
    // An ASSERT returns from the whole test, so a run without BURIAL.DAT also stops the cases
    // after it; the EXPECTs let the loop go on.
    ASSERT_TRUE(run.has_burial);
    EXPECT_EQ(run.burial_dat, c.burial_dat);
    for (const auto& text : c.shown) EXPECT_NE(run.out.find(text), std::string::npos) << text;
    EXPECT_TRUE(ends_with_stop(run.out)) << run.out;
    // Even an empty history goes on to the maturation step, so both of its files must exist. Their
    // contents are not compared here.
    EXPECT_TRUE(run.has_mature);
    EXPECT_TRUE(run.has_moni);
  }
}

TEST(EndToEnd, RegimeChangeAsksAgainAndRepeatsTheInstructions) {
  // The marker typed as the thickness drops the interval begun at 100, and 25 and 40 answer the
  // two questions asked again. Entry then goes on with a time of 90.
  const RunResult run =
      run_burial(setup("1", "y", "n") + "20\n30\n100\n***\n25\n40\n90\n1\nn\nn\n");
  EXPECT_EQ(count_of(run.out, "Enter ambient surface temperature (degrees C): "), 2);
  EXPECT_EQ(count_of(run.out, "Enter geothermal gradient (degrees C/km): "), 2);
  EXPECT_EQ(count_of(run.out, "Enter time, thickness, (and % shale) one value per line."), 2);
  // The dropped interval never gets as far as this question, so only the one at 90 asks it.
  EXPECT_EQ(count_of(run.out, "More? "), 1);
  EXPECT_EQ(count_of(run.out, "Time: Inception of burial"), 1);
}

TEST(EndToEnd, TheTitleReachesMoniDatCutAt72) {
  const std::string title(80, 'T');
  const RunResult run = run_burial("n\n" + title + "\n1\ny\nn\n20\n30\n100\n1.5\nn\nn\n");
  ASSERT_TRUE(run.has_moni);
  // The 77 bytes are the leading blank, 72 title columns, their CR LF and the CR LF of the empty
  // record that follows: 1 + 72 + 2 + 2.
  EXPECT_EQ(run.moni_dat.substr(0, 77), " " + std::string(72, 'T') + "\r\n\r\n");
}

std::string fixture(const std::string& name) {
  return read_whole_file(std::string(BURIAL_DIALOGUE_DATA) + "/" + name).value_or("");
}

// The sample of the usage notes: a file with shale values, a blank line and
// a regime marker, exposed today.
TEST(EndToEnd, TheSampleHistoryGivesItsBurialDat) {
  const RunResult run = run_burial(
      "n\nNorth Sea well 7/11-2, base Jurassic\n2\ny\ny\nhistory.dat\n12\n32\n10\n30\ny\n",
      {{"HISTORY.DAT", fixture("sample_history.dat")}});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.burial_dat, fixture("sample_burial.dat"));
  EXPECT_EQ(count_of(run.out, "Time:   80.00 M.A."), 1);
}

TEST(EndToEnd, ABlankFileNameTakesTheCommandLineWord) {
  const RunResult run =
      run_burial(setup("2", "y", "n") + "\n20\n30\nn\n", {{"HIST.DAT", "100 1.0\n"}}, {"hist.dat"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.burial_dat, "     100.00     1.0000\r\n");
}

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(200 - i) + " 1.0\n";
  return text;
}

// 99 intervals of 1 km each, from 200.00 at 1.0000 to 102.00 at 99.0000, then the present day as
// row 100.
std::string expected_full_table() {
  std::string text;
  for (int i = 0; i < 99; ++i) text += record(200 - i, i + 1);
  return text + present_day;
}

TEST(EndToEnd, AFullTableKeepsItsLastRowForThePresentDay) {
  std::string typed = setup("1", "y", "n") + "20\n30\n";
  // The hundredth interval, at 200 - 99 = 101, finds no room. Its n ends the entry, and the y
  // added after the loop answers the exposure question.
  for (int i = 0; i < 100; ++i)
    typed += std::to_string(200 - i) + "\n1.0\n" + (i < 99 ? "y\n" : "n\n");
  typed += "y\n";
  const RunResult keyboard = run_burial(typed);
  EXPECT_EQ(keyboard.status, 0);
  EXPECT_EQ(keyboard.burial_dat, expected_full_table());
  EXPECT_EQ(
      count_of(keyboard.out, "History table full: the interval at  101.00 M.A. is not stored."), 1);
  // More? also follows the interval that was refused, so it is asked 100 times for 99 stored ones.
  EXPECT_EQ(count_of(keyboard.out, "More? "), 100);

  const RunResult file = run_burial(setup("2", "y", "n") + "hist.dat\n20\n30\ny\n",
                                    {{"HIST.DAT", numbered_lines(101)}});
  EXPECT_EQ(file.status, 0);
  EXPECT_EQ(file.burial_dat, expected_full_table());
  EXPECT_EQ(
      count_of(file.out,
               "History table full: line 100 (time  101.00 M.A.) and later lines not stored."),
      1);
}

// The two lines of an error report, as the screen shows them.
void expect_report(const RunResult& run, const std::string& first, const std::string& second) {
  const auto lines = screen_lines(run.out);
  bool found = false;
  // The two lines must be neighbours. With the bound written as i + 1 < size, an empty screen
  // skips the loop, where size - 1 would wrap round to a huge number.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == first && lines[i + 1] == second) found = true;
  }
  EXPECT_TRUE(found) << run.out;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.find("Stop - Program terminated."), std::string::npos);
  EXPECT_FALSE(run.has_mature);
  EXPECT_FALSE(run.has_moni);
}

TEST(EndToEnd, BadTemperatureOrGradientEndsWithTheErrorReport) {
  const RunResult letters = run_burial(setup("1", "y", "n") + "abc\n");
  expect_report(letters, "? Error: Data format error in file USER",
                "  Error Code 1236, Status  000E");
  // At the opening questions "***" is no regime marker: it ends the run as letters do, but under
  // another error code.
  const RunResult stars =
      run_burial(setup("2", "y", "n") + "hist.dat\n20\n***\n", {{"HIST.DAT", "100 1.0\n"}});
  expect_report(stars, "? Error: List directed error in file USER",
                "  Error Code 1283, Status  0011");
  // The history file holds a good interval, yet nothing is stored, because temperature and
  // gradient are read before its first line is used.
  EXPECT_EQ(stars.burial_dat, "");
}

TEST(EndToEnd, AMissingInputFileEndsWithFileNotFound) {
  const RunResult run = run_burial(setup("2", "y", "n") + "nosuch.dat\n");
  expect_report(run, "? Error: File not found error in file NOSUCH.DAT",
                "  Error Code 1004, Status  000A");
  // BURIAL.DAT is created before the input file is opened, so it is left behind empty.
  EXPECT_TRUE(run.has_burial);
  EXPECT_EQ(run.burial_dat, "");
}

TEST(EndToEnd, EndOfInputAnywhereEndsTheRunWithAReport) {
  const std::string keyboard = setup("1", "y", "n");
  // Each script stops right before the answer its comment names. The 3 and the x are answers the
  // loops do not accept, so the question comes again and meets the end of input; a loop that
  // tested only the answer would never finish.
  const std::string typed_so_far[] = {
      "",                                // at the help question
      "y\n",                             // at the first help page's wait
      "n\n",                             // at the title
      "n\nt\n3\n",                       // in the menu loop
      "n\nt\n1\n",                       // in the metric loop
      "n\nt\n1\ny\nx\n",                 // in the shale loop
      keyboard,                          // at the surface temperature
      keyboard + "20\n30\n",             // at the first time
      keyboard + "20\n30\n100\n\n\n",    // at the thickness, after blank lines
      keyboard + "20\n30\n100\n1\n",     // at More?
      keyboard + "20\n30\n100\n1\nn\n",  // at the exposure question
      setup("2", "y", "n"),              // at the file name
      setup("2", "y", "n") + "h.dat\n",  // at the temperature, file path
  };
  for (const auto& typed : typed_so_far) {
    SCOPED_TRACE(typed);
    // H.DAT is supplied every time, though only the last script names it; there it lets the run
    // get past the file name to the temperature.
    const RunResult run = run_burial(typed, {{"H.DAT", "100 1\n"}});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("? Error: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Stop - Program terminated."), std::string::npos);
    EXPECT_FALSE(run.has_mature);
  }
}

}  // namespace
