// The lines of a run's files read back: line ends kept apart, each line
// told for what it is where it stands, the points and the title taken
// from them.
#include "burial/files/run_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "burial/files/tests/run_fixture.h"

namespace burial::testing {
namespace {

// One call covers three texts: lines ended by CR LF, by LF and by nothing, then an empty text,
// then a lone LF.
TEST(RunLines, LineEndsAreKeptApart) {
  const RunFiles files = read_run_files(
      {"     120.00      .2500\r\n      80.00     2.4000\n        .00      .0000", "", "\n"});
  ASSERT_EQ(files.burial.lines.size(), 3u);
  EXPECT_TRUE(files.burial.lines[0].crlf);
  EXPECT_FALSE(files.burial.lines[1].crlf);
  EXPECT_FALSE(files.burial.lines[2].crlf);
  // Text after the final line end still counts as a line; it is marked last, with crlf false.
  EXPECT_TRUE(files.burial.lines[2].last);
  EXPECT_FALSE(files.burial.lines[1].last);
  // The kind does not depend on how a line ends; judging the line end is left to the caller.
  for (const RunLine& line : files.burial.lines) EXPECT_EQ(line.kind, LineKind::record);
  EXPECT_TRUE(files.mature.lines.empty());
  ASSERT_EQ(files.moni.lines.size(), 1u);  // one empty line, not the title
  EXPECT_EQ(files.moni.lines[0].kind, LineKind::unknown);
}

TEST(RunLines, EachLineOfThePhaseLogIsToldForWhatItIs) {
  const RunFixture fixture;
  const RunFiles files = fixture.files();
  const std::vector<LineKind> kinds{LineKind::title,  LineKind::title_end, LineKind::separator,
                                    LineKind::report, LineKind::separator, LineKind::separator,
                                    LineKind::phase,  LineKind::separator, LineKind::phase,
                                    LineKind::phase,  LineKind::separator, LineKind::phase,
                                    LineKind::phase,  LineKind::phase,     LineKind::phase};
  // ASSERT, because the loop below indexes both lists by the same k.
  ASSERT_EQ(files.moni.lines.size(), kinds.size());
  for (std::size_t k = 0; k < kinds.size(); ++k)
    EXPECT_EQ(files.moni.lines[k].kind, kinds[k]) << "line " << k + 1;
  const RunLine& report = files.moni.lines[3];
  // A report carries the row of the phase it opens: the onset of oil generation belongs to row 0,
  // like the oil lines.
  EXPECT_EQ(report.phase, 0u);
  EXPECT_EQ(report.time, "     85.00");
  const RunLine& wet = files.moni.lines[8];
  EXPECT_EQ(wet.phase, 1u);
  // Fields keep their leading blanks: the TTI is 15 characters wide and the time 10.
  EXPECT_EQ(wet.value, "      .2400E+03");
  EXPECT_EQ(wet.time, "     70.00");
  // The records of one file are none of another's.
  const RunFiles swapped = read_run_files({fixture.mature, fixture.burial, ""});
  // The depth records are 22 characters long and the TTI records 26, so neither fits the other
  // file's format.
  for (const RunFile* file : {&swapped.burial, &swapped.mature})
    for (const RunLine& line : file->lines) EXPECT_EQ(line.kind, LineKind::unknown) << line.text;
}

TEST(RunLines, PointsAreTheRecordsOfTwoNumbers) {
  RunFixture fixture;
  RunFixture::replace_line(fixture.mature, 2, "    100.00 ***************");  // too wide
  RunFixture::replace_line(fixture.mature, 3, "    80.00 .1400E+03");         // no record
  RunFixture::replace_line(fixture.mature, 4, "******#INF       .1000E+04");  // no time
  const std::vector<RunPoint> points = run_points(fixture.files().mature);
  // Three of the seven records drop out, each for a different reason, and the other four keep
  // their order: 120, 40, 20 and 0.
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].time_ma, 120.0);
  EXPECT_DOUBLE_EQ(points[0].value, 0.002);
  EXPECT_EQ(points[1].time_ma, 40.0);
  EXPECT_EQ(points[3].time_ma, 0.0);
  EXPECT_EQ(points[3].value, 4000.0);
}

TEST(RunLines, TheTitleIsTheFirstLineWithoutItsBlanks) {
  struct Case {
    std::string moni;
    const char* title;
  };
  // Just one leading blank is dropped, so a title that itself starts with blanks keeps them; a
  // line without the blank is taken whole, and an empty file gives an empty title.
  for (const Case& c :
       {Case{RunFixture().moni, "Test basin \"A\" & <B>: 50% shale_rich"},
        Case{crlf({title_line("  two blanks  inside"), ""}), "  two blanks  inside"},
        Case{crlf({"No blank"}), "No blank"}, Case{crlf({title_line("")}), ""}, Case{"", ""}}) {
    EXPECT_EQ(run_title(read_run_files({"", "", c.moni})), c.title) << c.moni;
  }
}

}  // namespace
}  // namespace burial::testing
