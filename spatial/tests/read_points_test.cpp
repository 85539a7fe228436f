// Reading x y z points: separators, header, comments, line ends, and every
// line that is not a point named with its number and reason.
#include "spatial/read_points.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace spatial {
namespace {

// Runs a table of small input texts through read_points and holds the whole result against what
// each row expects. A row pairs a text with the points, their line numbers, the header flag and
// the skipped lines it must yield. One parameterized test body checks every row, so a new case
// needs only a new row, its values in the order of the fields here.
struct ReadCase {
  const char* name;
  std::string text;
  std::vector<Point> points;
  std::vector<int> point_line;
  bool header;
  std::vector<SkippedLine> skipped;
};

// Text makes a header only as the first line that is neither blank nor comment, and not whenever
// it fails to parse: "x y z" after a point is skipped with a reason, and so is a first line such
// as "1 2 tiefe_ü", which starts with numbers.
const ReadCase read_cases[] = {
    {"blanks_tabs_commas",
     "1 2 3\n4\t5\t6\n7,8,9\n10 , 11,\t12\n",
     {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
     {1, 2, 3, 4},
     false,
     {}},
    {"header_then_points", "x y z\n1 2 3\n", {{1, 2, 3}}, {2}, true, {}},
    {"header_after_comments",
     "# survey 7\n\neasting,northing,depth\n1,2,3\n",
     {{1, 2, 3}},
     {4},
     true,
     {}},
    {"text_after_first_line_is_skipped",
     "1 2 3\nx y z\n",
     {{1, 2, 3}},
     {1},
     false,
     {{2, "not a number: 'x'"}}},
    {"comments_whole_and_trailing",
     "# all\n1 2 3 # first\n  # indented\n4 5 6#\n",
     {{1, 2, 3}, {4, 5, 6}},
     {2, 4},
     false,
     {}},
    {"crlf_and_no_final_newline",
     "x y z\r\n1 2 3\r\n\r\n4 5 6",
     {{1, 2, 3}, {4, 5, 6}},
     {2, 4},
     true,
     {}},
    {"numbers_in_every_form",
     "-1.5 +2 3e2\n.5 -0.25E-1 1E+1\n",
     {{-1.5, 2, 300}, {0.5, -0.025, 10}},
     {1, 2},
     false,
     {}},
    {"byte_order_mark", "\xEF\xBB\xBFx y z\n1 2 3\n", {{1, 2, 3}}, {2}, true, {}},
    {"bad_lines_with_reasons",
     "1 2 3\n1 2\n7\n1 2 3 4\n1 2 abc\n1 2 nan\n1 inf 3\n1 2 1e999\n1 2 3x\n++1 2 3\n",
     {{1, 2, 3}},
     {1},
     false,
     {{2, "2 values"},
      {3, "1 value"},
      {4, "4 values"},
      {5, "not a number: 'abc'"},
      {6, "not a finite number: 'nan'"},
      {7, "not a finite number: 'inf'"},
      {8, "number out of range: '1e999'"},
      {9, "not a number: '3x'"},
      {10, "not a number: '++1'"}}},
    // Coordinates to 1e300 (lengths are worked out on them scaled), values
    // to 1e30.
    {"magnitudes_too_large_to_map",
     "1 2 3\n1e308 2 3\n1 -1e31 3\n1 2 1e30\n1 2 -1e31\n1 -1e301 3\n",
     {{1, 2, 3}, {1, -1e31, 3}, {1, 2, 1e30}},
     {1, 3, 4},
     false,
     {{2, "number too large to map: '1e308' (a coordinate beyond 1e300)"},
      {5, "number too large to map: '-1e31' (beyond 1e30)"},
      {6, "number too large to map: '-1e301' (a coordinate beyond 1e300)"}}},
    {"empty_fields_collapse", "1,,2,3\n1,2,\n", {{1, 2, 3}}, {1}, false, {{2, "2 values"}}},
    {"reasons_stay_printable_and_short",
     "1 2 \x01\xff\n1 2 abcdefghijklmnopqrstuvwxyz0123\n",
     {},
     {},
     false,
     {{1, "not a number: '\\x01\\xff'"}, {2, "not a number: 'abcdefghijklmnopqrstuvwx...'"}}},
    // A field in UTF-8 is quoted as it is; one cut short is cut between
    // characters.
    {"reasons_keep_characters_whole",
     "1 2 tiefe_\xc3\xbc\n1 2 abcdefghijklmnopqrstuvw\xc3\xbc\n1 2 \x1b[2J\n",
     {},
     {},
     false,
     {{1, "not a number: 'tiefe_\xc3\xbc'"},
      {2, "not a number: 'abcdefghijklmnopqrstuvw...'"},
      {3, "not a number: '\\x1b[2J'"}}},
    {"nothing_but_comments", "# a\n\n   \n", {}, {}, false, {}},
    {"header_only", "x y z\n", {}, {}, true, {}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase; a failure then shows the row's name instead of a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadPoints : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPoints, ReadsEachLine) {
  const ReadCase& c = GetParam();
  const PointFile file = read_points(c.text);
  // Stops the test on a mismatch, since the loop below indexes both vectors by the expected count.
  ASSERT_EQ(file.points.size(), c.points.size());
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    // Compared exactly, without a tolerance: "-0.25E-1" has to give the same double as the literal
    // -0.025.
    EXPECT_EQ(file.points[i].x, c.points[i].x) << i;
    EXPECT_EQ(file.points[i].y, c.points[i].y) << i;
    EXPECT_EQ(file.points[i].z, c.points[i].z) << i;
  }
  EXPECT_EQ(file.point_line, c.point_line);
  EXPECT_EQ(file.header, c.header);
  ASSERT_EQ(file.skipped.size(), c.skipped.size());
  for (std::size_t i = 0; i < c.skipped.size(); ++i) {
    EXPECT_EQ(file.skipped[i].line, c.skipped[i].line) << i;
    // The full wording is compared, so rewording a reason in read_points means changing the rows
    // too.
    EXPECT_EQ(file.skipped[i].reason, c.skipped[i].reason) << i;
  }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ReadPoints, ::testing::ValuesIn(read_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spatial
