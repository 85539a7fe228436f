// The built program run on input as users have it: history files from other
// systems and editors, null values at the keyboard and in files, titles in
// UTF-8 and a history whose temperature runs out of range. The files it
// writes are compared byte for byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "burial/tests/run_burial.h"

namespace {

std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += text;
  return out;
}

// Help refused, a title, the menu, metric and shale answers.
std::string setup(const std::string& title, const char* menu, const char* metric,
                  const char* shale) {
  return "n\n" + title + "\n" + menu + "\n" + metric + "\n" + shale + "\n";
}

// File entry from IN.DAT at 20 degrees C and 30 degrees C/km, not exposed.
const std::string file_keys = setup("Input", "2", "y", "n") + "in.dat\n20\n30\nn\n";

// The history "100 1.0 / 50 0.5 / 25 -0.25" in kilometres.
const std::string plain_history = "100 1.0\n50 0.5\n25 -0.25\n";
const std::string plain_burial_dat =
    "     100.00     1.0000\r\n"
    "      50.00     1.5000\r\n"
    "      25.00     1.2500\r\n";

// Blanks that put the next value across character 1024 of its line, and a
// tail of ignored values that makes the line 2000 characters long.
std::string across_1024(std::size_t before, const std::string& values) {
  std::string line = std::string(before, ' ') + values;
  line += repeat(" 7", static_cast<int>((2000 - line.size()) / 2));
  return line;
}

TEST(HistoryFile, LineEndsMarksAndLongLinesGiveThePlainHistory) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"line feeds", plain_history},
      {"carriage returns and line feeds", "100 1.0\r\n50 0.5\r\n25 -0.25\r\n"},
      {"byte-order mark", "\xEF\xBB\xBF" + plain_history},
      {"byte-order mark, DOS line ends",
       "\xEF\xBB\xBF"
       "100 1.0\r\n50 0.5\r\n25 -0.25\r\n"},
      {"old Mac file", "100 1.0\r50 0.5\r25 -0.25\r"},
      {"old Mac file with empty lines", "100 1.0\r\r50 0.5\r\r\r25 -0.25"},
      {"converted twice", "100 1.0\r\r\n50 0.5\r\r\n25 -0.25\r\r\n"},
      {"line ends mixed", "100 1.0\r50 0.5\r\n25 -0.25\n"},
      {"a time across character 1024", across_1024(1022, "100 1.0") + "\n50 0.5\n25 -0.25\n"},
      {"a thickness across character 1024",
       "100 1.0\n" + across_1024(1019, "50 0.5") + "\n25 -0.25\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = run_burial(file_keys, {{"IN.DAT", c.content}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.burial_dat, plain_burial_dat);
    EXPECT_EQ(count_of(run.out, " M.A."), 0) << "a line was taken for a regime change";
  }
}

// A line longer than the reader takes ends the run with the report; no value
// of it is read, the intervals before it are kept.
TEST(HistoryFile, LineBeyondTheLimitEndsWithTheReport) {
  const std::string huge = "50 0.5" + std::string(std::size_t{16} * 1024 * 1024, ' ');
  const RunResult run = run_burial(file_keys, {{"IN.DAT", "100 1.0\n" + huge + "\n25 -0.25\n"}});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("? Error: Line too long error in file IN.DAT\n"), std::string::npos)
      << run.out.substr(run.out.size() > 300 ? run.out.size() - 300 : 0);
  EXPECT_EQ(run.burial_dat, "     100.00     1.0000\r\n");
}

// A null value keeps the thickness as it was read, before the conversion to
// kilometres and the decompaction, on both entry paths.
TEST(NullValues, KeepTheThicknessAsRead) {
  const std::string feet_km = "     100.00      .3048\r\n      90.00      .6096\r\n";
  const std::string shale_km = "     100.00     2.6667\r\n      90.00     5.3333\r\n";
  const struct {
    const char* name;
    std::string keys;
    std::string file;
    std::string burial_dat;
  } cases[] = {
      {"file, feet, empty value", setup("Nulls", "2", "n", "n") + "in.dat\n20\n30\nn\n",
       "100 1000\n90,,\n80,,\n", feet_km + "      80.00      .9144\r\n"},
      {"file, feet, slash", setup("Nulls", "2", "n", "n") + "in.dat\n20\n30\nn\n",
       "100 1000\n90 /\n", feet_km},
      {"file, shale, empty value", setup("Nulls", "2", "y", "y") + "in.dat\n20\n30\nn\n",
       "100 1.0 0.5\n90,,0.5\n", shale_km},
      {"file, shale, slash", setup("Nulls", "2", "y", "y") + "in.dat\n20\n30\nn\n",
       "100 1.0 0.5\n90 /\n", shale_km},
      {"keyboard, feet",
       setup("Nulls", "1", "n", "n") + "20\n30\n100\n1000\ny\n90\n,\ny\n80\n/\nn\nn\n", "",
       feet_km + "      80.00      .9144\r\n"},
      {"keyboard, shale",
       setup("Nulls", "1", "y", "y") + "20\n30\n100\n1.0\n0.5\ny\n90\n,\n/\nn\nn\n", "", shale_km},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = run_burial(c.keys, {{"IN.DAT", c.file}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.burial_dat, c.burial_dat);
  }
}

// The title fills its 72 bytes in MONI.DAT; a longer one is cut where no
// UTF-8 character is split, then blank-padded to 72 bytes.
TEST(Title, IsCutAtACharacterBoundary) {
  const std::string e_acute = "\xC3\xA9";        // 2 bytes
  const std::string euro = "\xE2\x82\xAC";       // 3 bytes
  const std::string smile = "\xF0\x9F\x98\x80";  // 4 bytes
  const struct {
    const char* name;
    std::string title;
    std::string field;  // the 72 bytes after the leading blank
  } cases[] = {
      {"ASCII, cut", std::string(80, 'x'), std::string(72, 'x')},
      {"2-byte characters ending on byte 72", repeat(e_acute, 40), repeat(e_acute, 36)},
      {"2-byte character across byte 72", "a" + repeat(e_acute, 40),
       "a" + repeat(e_acute, 35) + " "},
      {"3-byte character, one byte over", "ab" + repeat(euro, 30), "ab" + repeat(euro, 23) + " "},
      {"3-byte character, two bytes over", "a" + repeat(euro, 30), "a" + repeat(euro, 23) + "  "},
      {"4-byte character across byte 72", "abc" + repeat(smile, 20),
       "abc" + repeat(smile, 17) + " "},
      {"short, padded", "Bassin " + euro + " " + e_acute + "t" + e_acute,
       "Bassin " + euro + " " + e_acute + "t" + e_acute + std::string(72 - 16, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.field.size(), 72U);
    const RunResult run = run_burial(setup(c.title, "1", "y", "n") + "20\n30\n100\n1\nn\nn\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.moni_dat, " " + c.field + "\r\n\r\n");
  }
}

// A depth beyond the 32-bit range at a gradient of 0 leaves the horizon with
// no temperature from 83 M.A. to 10 M.A.: that step adds nothing to the
// index, but the time still runs on to its end, so every later record keeps
// its own time and the last one is at the present.
TEST(MaturationClock, StepWithoutTemperatureCarriesTheTime) {
  const RunResult run = run_burial(setup("Clock", "2", "y", "n") + "in.dat\n20\n0\ny\n",
                                   {{"IN.DAT", "100 1\n90 3e38\n83 3e38\n10 0\n"}});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.mature_dat,
            "    100.00       .2000E-02\r\n"
            "     90.00       .3906E-01\r\n"
            "     83.00       .6641E-01\r\n"
            "     10.00       .6641E-01\r\n"
            "       .00       .1055E+00\r\n");
}

}  // namespace
