// Formatted input: A editing of typed lines and file records.
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using FormattedRead = IoTest;

std::string read_one(Io& io, const char* format, std::size_t length) {
  // The size of the string is the item length that the A width is measured against. The '#'
  // filling shows up in the result if a read leaves part of the item unset.
  std::string item(length, '#');
  read_formatted(io, console_unit, Format(format), {&item});
  return item;
}

TEST_F(FormattedRead, AEditingWidthsAgainstItemLength) {
  struct Case {
    const char* line;
    const char* format;
    std::size_t length;
    const char* expected;
  };
  // An empty line still satisfies the read and gives blanks. On input 2x steps over two
  // characters, so "(2x,a2)" takes "cd" from "abcdef".
  const Case cases[] = {
      {"yes\n", "(a1)", 1, "y"},
      {"\n", "(a1)", 1, " "},
      {"ab\n", "(a1)", 4, "a   "},      // the 4-byte dummy of the help pages
      {"abcdef\n", "(a6)", 3, "def"},   // w above length: skip, then take
      {"abcdef\n", "(a2)", 4, "ab  "},  // w below length: take, blank-fill
      {"abc\n", "(a)", 5, "abc  "},     // A alone: w is the length
      {"my title\n", "(a72)", 72, "my title"},
      {"abcdef\n", "(2x,a2)", 2, "cd"},
      {"data.txt\r\n", "(a14)", 14, "data.txt"},  // DOS line end
      {"last line", "(a14)", 14, "last line"},    // no line end at the end of input
  };
  for (const Case& c : cases) {
    Io& io = make_io(c.line);
    std::string expected = c.expected;
    // Blank-filling here lets the table leave out trailing blanks, as in "my title" for a
    // 72-character item.
    expected.resize(c.length, ' ');
    EXPECT_EQ(read_one(io, c.format, c.length), expected) << c.format << " of " << c.line;
  }
}

TEST_F(FormattedRead, TitleLongerThan72IsCut) {
  Io& io = make_io(std::string(100, 'T') + "\nnext\n");
  EXPECT_EQ(read_one(io, "(a72)", 72), std::string(72, 'T'));
  // The 28 characters beyond the width are gone with their line; they must not turn up as the
  // answer to the next question.
  EXPECT_EQ(read_one(io, "(a4)", 4), "next");
}

TEST_F(FormattedRead, HugeLineIsSkippedBeyondTheRecord) {
  std::string huge(5'000'000, 'x');
  huge.replace(0, 3, "abc");
  Io& io = make_io(huge + "\nZ\n");
  EXPECT_EQ(read_one(io, "(a3)", 3), "abc");
  EXPECT_EQ(read_one(io, "(a1)", 1), "Z");
  EXPECT_EQ(last_line_number(io, console_unit), 2);
}

TEST_F(FormattedRead, EachStatementStartsOnANewLineAndSlashMovesOn) {
  Io& io = make_io("ab rest ignored\ncd\nef\n");
  std::string a(2, ' ');
  std::string b(2, ' ');
  read_formatted(io, console_unit, Format("(a2)"), {&a});
  // The first statement dropped the rest of its line, so this one begins at "cd", and the slash
  // moves on to "ef" for the second item.
  read_formatted(io, console_unit, Format("(a2/a2)"), {&a, &b});
  EXPECT_EQ(a, "cd");
  EXPECT_EQ(b, "ef");
}

TEST_F(FormattedRead, UsedUpFormatTakesTheNextRecord) {
  Io& io = make_io("ab\ncd\n");
  std::string a(2, ' ');
  std::string b(2, ' ');
  // One descriptor for two items: the format restarts for the second, and on input a restart takes
  // a new record just as a slash does.
  read_formatted(io, console_unit, Format("(a2)"), {&a, &b});
  EXPECT_EQ(a, "ab");
  EXPECT_EQ(b, "cd");
}

TEST_F(FormattedRead, ReadsFileRecordsAndCountsLines) {
  Io& io = make_io();
  write_file("IN.TXT", "first\r\nsecond\r\n");
  open_unit(io, 9, "IN.TXT", OpenMode::old_file);
  std::string item(6, ' ');
  read_formatted(io, 9, Format("(a6)"), {&item});
  EXPECT_EQ(item, "first ");
  read_formatted(io, 9, Format("(a6)"), {&item});
  EXPECT_EQ(item, "second");
  EXPECT_EQ(last_line_number(io, 9), 2);
  // Formatted reads are given no branches here, so a third read at the end of the file ends the
  // program.
  EXPECT_EQ(exit_status([&] { read_formatted(io, 9, Format("(a6)"), {&item}); }), 1);
}

TEST_F(FormattedRead, EndOfConsoleInputEndsTheProgramWithTheReport) {
  Io& io = make_io("");
  std::string item(1, ' ');
  write_formatted(io, console_unit, Format("(' Do you need help? ',$)"));
  EXPECT_NE(exit_status([&] { read_formatted(io, console_unit, Format("(a1)"), {&item}); }), 0);
  // The line end in front of the report closes the prompt line that `$` left open, so no empty
  // line appears between them.
  EXPECT_EQ(screen(),
            "Do you need help? \n? Error: Operation error in file USER\n"
            "  Error Code 1297, Status  0003\n");
}

// A descriptor that cannot take input is a mistake in the program and throws FormatError to the
// caller; bad or missing data goes through the error report and ends the program instead.
TEST_F(FormattedRead, LiteralsAndNumericDescriptorsAreNoInput) {
  Io& io = make_io("x\nx\n");
  std::string item(1, ' ');
  EXPECT_THROW(read_formatted(io, console_unit, Format("('a',a1)"), {&item}), FormatError);
  EXPECT_THROW(read_formatted(io, console_unit, Format("(f10.2)"), {&item}), FormatError);
}

}  // namespace
}  // namespace fmtio::testing
