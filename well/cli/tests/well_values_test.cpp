// burial-well on well files whose values lie at the edges of what it takes:
// a sweep takes exactly the values a single run takes, a byte-order mark
// is no part of a file, %Ro from the TTI holds at the end of its law's
// range, units that an erosion removes entirely and a %Ro that no model
// reaches are warned about, and the names of a well are shown by the
// columns their characters take, with what a terminal must not see
// escaped.
#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "well/cli/tests/well_run.h"

namespace {

// 3000 m of shale over 10 Myr.
const std::string one_unit = "regime 10 20 30\nunit A 10 0 3000 shale\n";

std::string with_gradient(const std::string& gradient) {
  return "regime 10 20 " + gradient + "\nunit A 10 0 3000 shale\n";
}

// The single run's refusal of a gradient is the sweep's: 460 C/km passes,
// 470 C/km overflows the TTI, alone as the last value of a sweep.
TEST(SweepValues, ASweepTakesExactlyTheGradientsThatTheWellFileTakes) {
  struct Case {
    std::string gradient;
    int status;
  };
  for (const Case& c : {Case{"0", 0}, Case{"460", 0}, Case{"470", 1}}) {
    const WellRun alone = run_well({"w.txt"}, {{"w.txt", with_gradient(c.gradient)}});
    EXPECT_EQ(alone.status, c.status) << c.gradient << ": " << alone.err;
    const WellRun swept =
        run_well({"w.txt", "--sweep", "gradient@1=" + c.gradient + ":" + c.gradient + ":1"},
                 {{"w.txt", one_unit}});
    EXPECT_EQ(swept.status, c.status) << c.gradient << ": " << swept.err;
    if (c.status == 0) {
      EXPECT_NE(swept.files.at("sweep.csv").find("\r\ngradient@1," + c.gradient + ",base A,"),
                std::string::npos)
          << swept.files.at("sweep.csv");
    } else {
      EXPECT_NE(
          swept.err.find("--sweep gradient@1 " + c.gradient + " C/km: the TTI of horizon base A"),
          std::string::npos)
          << swept.err;
      EXPECT_EQ(swept.files.size(), 1u) << "a file was written";
    }
  }
}

TEST(ByteOrderMark, IsNoPartOfAWellFileNorOfAPath) {
  struct Case {
    std::vector<std::string> args;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{"in.txt"}, "title A well\n" + one_unit},
      {{"--path", "in.txt"}, "time_ma,temperature_c\n10,50\n0,20\n"},
      {{"--path", "in.txt"}, "# a comment first\ntime_ma,temperature_c\n10,50\n0,20\n"},
  };
  for (const Case& c : cases) {
    const WellRun plain = run_well(c.args, {{"in.txt", c.text}});
    const WellRun marked = run_well(c.args, {{"in.txt", "\xEF\xBB\xBF" + c.text}});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
    EXPECT_EQ(marked.files.at("horizons.csv"), plain.files.at("horizons.csv"));
  }
}

// At 400 C the power law alone gives some 120 %Ro; the column holds at the
// law's value at the last TTI of its table, 65000.
TEST(RoFromTti, HoldsAtTheEndOfTheLawsCalibratedRange) {
  const WellRun run =
      run_well({"--path", "p.csv"}, {{"p.csv", "time_ma,temperature_c\n10,20\n5,150\n0,400\n"}});
  ASSERT_EQ(run.status, 0) << run.err;
  const double at_the_end = std::exp(0.2344 * std::log(65000.0) - 1.0108);
  const std::vector<std::string> rows = lines_of(run.files.at("horizons.csv"));
  ASSERT_EQ(rows.size(), 4u);
  const double last = std::stod(rows.back().substr(rows.back().rfind(',') + 1));
  EXPECT_NEAR(last, at_the_end, 1e-6) << rows.back();
  EXPECT_NE(run.out.find("  from TTI, waples1980                 4.89  %Ro\n"), std::string::npos)
      << run.out;
}

TEST(Warnings, NameUnitsAnErosionRemovesAndReflectancesNoModelReaches) {
  // 400 m removes C (100 m) and B (200 m) and takes 100 m of A.
  const std::string eroded =
      "regime 30 20 30\nunit A 30 20 1000 shale\nunit B 20 15 200 sandstone\n"
      "unit C 15 10 100 shale\nerosion 10 5 400\nunit D 5 0 300 shale\n";
  const WellRun run = run_well({"w.txt"}, {{"w.txt", eroded + "ro 900 5.2\n"}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "burial-well: warning: w.txt: line 5, THICKNESS: 400 m removes C (line 4, 100 m) and "
            "B (line 3, 200 m) entirely: their thicknesses in the file are as deposited, and they "
            "have no horizon today\n"
            "burial-well: warning: w.txt: line 7, PERCENT: 5.2 %Ro is above 4.69 %Ro, the highest "
            "Easy%Ro (every reaction spent): no model reaches it\n");
  EXPECT_EQ(run.out.find("\nB "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nA "), std::string::npos) << run.out;
  ASSERT_TRUE(run.files.count("horizons.csv"));

  const WellRun quiet = run_well({"w.txt"}, {{"w.txt", one_unit + "ro 900 4.6\n"}});
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
}

// Whether this machine's C library gives East Asian wide characters two
// columns (the C.UTF-8 locale), as the summary then counts them.
bool wide_characters_known() {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (utf8 == locale_t{}) return false;
  freelocale(utf8);
  return true;
}

TEST(Names, TakeTheirColumnsByCharacterAndAreEscapedEverywhere) {
  const std::string well =
      "regime 60 20 30\n"
      "unit \u00D6lschiefer 60 50 500 shale\n"               // Ölschiefer: 10 characters, 11 bytes
      "unit \xE7\xA0\x82\xE5\xB2\xA9 50 40 500 sandstone\n"  // 砂岩: 2 wide characters
      "unit \u00DCberdeckungsschichtenfolge 40 30 500 shale\n"  // 26 characters
      "unit Bad\x1b[2J 30 20 500 shale\n"
      "unit Raw\xFF\xFE 20 10 500 shale\n"
      "unit Cut\xE2\x82 10 0 500 shale\n";  // a character cut short
  const WellRun run = run_well({"w.txt", "--sweep", "gradient@1=30:31:1"}, {{"w.txt", well}});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> cells = {
      "\u00D6lschiefer" + std::string(9, ' '),
      "\xE7\xA0\x82\xE5\xB2\xA9" + std::string(wide_characters_known() ? 15 : 17, ' '),
      "\u00DCberdeckungsschich~",
      "Bad\\x1b[2J" + std::string(9, ' '),
      "Raw\\xff\\xfe" + std::string(8, ' '),
      "Cut\\xe2\\x82" + std::string(8, ' '),
  };
  // Each name's cell, then the depth column (" %9.4f") on the table of
  // today, and the first window time (" %5.1f" or "-") on the table after.
  const std::regex depth_next(R"(^ {4}[0-9]\.[0-9]{4} .*)");
  const std::regex time_next(R"(^ ( {4}-| *[0-9]+\.[0-9]) .*)");
  const std::vector<std::string> lines = lines_of(run.out);
  for (const std::string& cell : cells) {
    std::vector<std::string> rests;
    for (const std::string& line : lines)
      if (line.starts_with(cell)) rests.push_back(line.substr(cell.size()));
    ASSERT_EQ(rests.size(), 2u) << cell << "\n" << run.out;
    EXPECT_TRUE(std::regex_match(rests[0], depth_next)) << "misaligned: " << cell << rests[0];
    EXPECT_TRUE(std::regex_match(rests[1], time_next)) << "misaligned: " << cell << rests[1];
    EXPECT_EQ(rests[1].size(), 60u) << cell << rests[1];
  }
  const std::vector<std::string> escaped = {"Bad\\x1b[2J,", "Raw\\xff\\xfe,", "Cut\\xe2\\x82,"};
  for (const std::string& name : escaped) {
    EXPECT_NE(run.files.at("horizons.csv").find("\r\n" + name), std::string::npos) << name;
    EXPECT_NE(run.files.at("windows.csv").find("\r\n" + name), std::string::npos) << name;
    EXPECT_NE(run.files.at("sweep.csv").find(",31," + name), std::string::npos) << name;
  }
  for (const auto& [what, text] : {std::pair{"standard output", run.out},
                                   std::pair{"horizons.csv", run.files.at("horizons.csv")},
                                   std::pair{"sweep.csv", run.files.at("sweep.csv")}}) {
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << what;
    EXPECT_EQ(text.find('\xFF'), std::string::npos) << what;
  }
}

}  // namespace
