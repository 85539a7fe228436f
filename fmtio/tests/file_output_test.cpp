// Records written to file units through FORMATs.
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using FileOutput = IoTest;

TEST_F(FileOutput, RecordsKeepEveryCharacterAndEndInCarriageReturnLineFeed) {
  Io& io = make_io();
  open_unit(io, 10, "BURIAL.DAT", OpenMode::new_file);
  // On a file the leading 1x is data and stays in the record, unlike on the console. A fraction
  // below one has no zero before the point: 0.25 in f10.4 is five blanks and ".2500".
  write_formatted(io, 10, Format("(1x,f10.2,1x,f10.4)"), {30.0f, 0.25f});
  write_formatted(io, 10, Format("(1x,72('*'))"));
  close_unit(io, 10);
  EXPECT_EQ(read_file("BURIAL.DAT"), "      30.00      .2500\r\n " + std::string(72, '*') + "\r\n");
  EXPECT_EQ(screen(), "");
}

TEST_F(FileOutput, MaturationAndMonitorRecords) {
  Io& io = make_io();
  open_unit(io, 11, "MATURE.DAT", OpenMode::new_file);
  open_unit(io, 12, "MONI.DAT", OpenMode::new_file);
  // The e15.4 mantissa starts right after the point, so 52.5 becomes .5250E+02, nine characters at
  // the right of fifteen columns. One parsed Format serves both statements, and each starts at its
  // beginning.
  const Format mature("(f10.2,1x,e15.4)");
  write_formatted(io, 11, mature, {30.0f, 0.002f});
  write_formatted(io, 11, mature, {0.0f, 52.5f});
  std::string title(72, ' ');
  title.replace(0, 9, "North Sea");
  // The slash before the closing parenthesis ends the title record and leaves an empty one, which
  // is written as a bare line end.
  write_formatted(io, 12, Format("(1x,a72/)"), {std::string_view(title)});
  write_formatted(io, 12, Format("(' oil generation: tti = ',e15.4,' time = ',f10.2)"),
                  {32.5f, 5.0f});
  close_unit(io, 11);
  close_unit(io, 12);
  EXPECT_EQ(read_file("MATURE.DAT"),
            "     30.00       .2000E-02\r\n       .00       .5250E+02\r\n");
  EXPECT_EQ(read_file("MONI.DAT"),
            " " + title + "\r\n\r\n oil generation: tti =       .3250E+02 time =       5.00\r\n");
}

TEST_F(FileOutput, TextItemsByAEditing) {
  Io& io = make_io();
  open_unit(io, 12, "T.DAT", OpenMode::new_file);
  // A width above the text length puts blanks in front ("ab" in a5), a smaller one keeps the first
  // characters ("wxyz" in a2 gives "wx"), and a alone takes the length of the text.
  write_formatted(io, 12, Format("(a5,'|',a2,'|',a,'|',2a3)"),
                  {std::string_view("ab"), std::string_view("wxyz"), std::string_view("whole"),
                   std::string_view("p"), std::string_view("q")});
  close_unit(io, 12);
  EXPECT_EQ(read_file("T.DAT"), "   ab|wx|whole|  p  q\r\n");
}

TEST_F(FileOutput, OutputStopsAtTheFirstDataDescriptorWithoutItem) {
  Io& io = make_io();
  open_unit(io, 12, "T.DAT", OpenMode::new_file);
  write_formatted(io, 12, Format("(' Time: ',f7.2,' M.A.')"), {100.0f});
  write_formatted(io, 12, Format("(' Time: ',f7.2,' M.A.')"));
  // The item goes to the first f5.1, the literal 'b' still comes out, and the second f5.1 finds no
  // item, so 'c' is never reached.
  write_formatted(io, 12, Format("(2x,'a',f5.1,'b',f5.1,'c')"), {1.0f});
  close_unit(io, 12);
  EXPECT_EQ(read_file("T.DAT"), " Time:  100.00 M.A.\r\n Time: \r\n  a  1.0b\r\n");
}

TEST_F(FileOutput, UsedUpFormatStartsAgainAtItsLastGroup) {
  Io& io = make_io();
  open_unit(io, 12, "T.DAT", OpenMode::new_file);
  write_formatted(io, 12, Format("('x',f4.1)"), {1.0f, 2.0f, 3.0f});
  // The restart goes back to the last group with its repeat count, not to 'h', and begins a new
  // record. Items 3 and 4 fill the second record; item 5 starts a third, which ends at the next
  // f4.1 without an item, before the 't'.
  write_formatted(io, 12, Format("('h',2(f4.1),'t')"), {1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
  close_unit(io, 12);
  EXPECT_EQ(read_file("T.DAT"), "x 1.0\r\nx 2.0\r\nx 3.0\r\nh 1.0 2.0t\r\n 3.0 4.0t\r\n 5.0\r\n");
}

TEST_F(FileOutput, DollarLeavesTheRecordOpen) {
  Io& io = make_io();
  open_unit(io, 12, "T.DAT", OpenMode::new_file);
  write_formatted(io, 12, Format("('one',$)"));
  // The second statement continues the open record, and its line end closes both texts as one
  // line.
  write_formatted(io, 12, Format("('two')"));
  close_unit(io, 12);
  EXPECT_EQ(read_file("T.DAT"), "onetwo\r\n");
}

TEST_F(FileOutput, ItemsThatNoDescriptorCanTakeAreAProgrammingError) {
  Io& io = make_io();
  open_unit(io, 12, "T.DAT", OpenMode::new_file);
  EXPECT_THROW(write_formatted(io, 12, Format("('text only')"), {1.0f}), FormatError);
  // The first item fits f10.2, but the restart goes to the group 2('a'), which can take no item.
  // Without the exception the format would repeat for ever on the second item.
  EXPECT_THROW(write_formatted(io, 12, Format("(f10.2,2('a'))"), {1.0f, 2.0f}), FormatError);
  EXPECT_THROW(write_formatted(io, 12, Format("(f10.2)"), {std::string_view("a")}), FormatError);
  EXPECT_THROW(write_formatted(io, 12, Format("(a4)"), {1.0f}), FormatError);
}

}  // namespace
}  // namespace fmtio::testing
