// Lines of an input file as other systems write them: line ends of DOS, Unix
// and old Mac files, a file converted twice, a byte-order mark, and lines of
// any length up to the limit.
#include <string>
#include <vector>

#include "fmtio/io_state.h"
#include "fmtio/line_read.h"
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using FileLines = IoTest;

TEST_F(FileLines, LineEndsAndMarksOfOtherSystems) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"line feeds", "a 1\nb 2\n", {"a 1", "b 2"}},
      {"carriage return and line feed", "a 1\r\nb 2\r\n", {"a 1", "b 2"}},
      {"carriage returns alone", "a 1\rb 2\r", {"a 1", "b 2"}},
      {"converted twice", "a 1\r\r\nb 2\r\r\n", {"a 1", "b 2"}},
      {"converted many times", "a 1\r\r\r\r\r\nb 2\r\r\r\n", {"a 1", "b 2"}},
      {"empty lines of an old Mac file", "a\r\r\rb\r", {"a", "", "", "b"}},
      {"a run of returns beyond the look-ahead",
       "a" + std::string(20, '\r') + "\nb\n",
       {"a", "", "", "", "", "", "", "", "", "", "", "", "b"}},
      {"conventions mixed", "a\r\nb\rc\nd\r\r\ne", {"a", "b", "c", "d", "e"}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "a 1\r\nb 2\r\n",
       {"a 1", "b 2"}},
      {"byte-order mark alone", "\xEF\xBB\xBF", {}},
      {"byte-order mark before an empty line", "\xEF\xBB\xBF\nb", {"", "b"}},
      {"the start of a mark only", "\xEF\xBBx\n", {"\xEF\xBBx"}},
      {"a mark after the start is data",
       "a\n\xEF\xBB\xBF"
       "b\n",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
      {"a return before the end mark",
       "a\r\x1a"
       "b\n",
       {"a"}},
      {"returns before the end of the file", "a\r\r", {"a", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Io& io = make_io();
    write_file("IN.TXT", c.text);
    open_unit(io, 9, "IN.TXT", OpenMode::old_file);
    Unit& unit = io.state().units[9];
    std::vector<std::string> lines;
    std::string line;
    while (read_file_line(unit, line) == FileLine::line) {
      lines.push_back(line);
      EXPECT_EQ(unit.line_number, static_cast<int>(lines.size()));
    }
    EXPECT_EQ(lines, c.lines);
    close_unit(io, 9);
  }
}

// A line is read whole up to the limit; a longer one ends the program with
// the report, and none of its values is read.
TEST_F(FileLines, LineBeyondTheLimitIsReported) {
  Io& io = make_io();
  std::string longest(file_line_limit, ' ');
  longest.replace(0, 3, "1 2");
  longest.back() = '3';
  write_file("IN.TXT", longest + "\n" + longest + " 4\n");
  open_unit(io, 9, "IN.TXT", OpenMode::old_file);
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  EXPECT_EQ(read_list(io, 9, {&a, &b, &c}), ReadOutcome::ok);
  EXPECT_EQ(c, 3.0f);
  a = b = c = -1.0f;
  EXPECT_EQ(exit_status([&] { read_list(io, 9, {&a, &b, &c}, {true, true}); }), 1);
  EXPECT_EQ(a, -1.0f);
  EXPECT_EQ(screen(),
            "\n? Error: Line too long error in file IN.TXT\n  Error Code 1241, Status  000F\n");
}

}  // namespace
}  // namespace fmtio::testing
