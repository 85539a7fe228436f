#include <gtest/gtest.h>

#include "chooser/console/console.h"
#include "chooser/console/tests/console_fixture.h"

namespace chooser::console {
namespace {

// A framed window with a text area of 3 lines of 10 columns at screen row 1,
// column 1.
class WriteTest : public ConsoleTest {
 protected:
  void SetUp() override {
    con.write_text("zzzzzzzzzzzzzzzzzzzz\nzzzzzzzzzzzzzzzzzzzz\nzzzzzzzzzzzzzzzzzzzz\n");
    con.write_text("zzzzzzzzzzzzzzzzzzzz\nzzzzzzzzzzzzzzzzzzzz\n");
    con.make_window(1, 0x1F, 0x07, "", 0, 0, 5, 12);
  }
  std::string area(int row) const { return text(row + 1, 1, 10); }
};

TEST_F(WriteTest, FullWidthLineWrapsAndANewlineLeavesAnEmptyLine) {
  con.write_text("0123456789");
  EXPECT_EQ(device.cursor_row(), 2);
  EXPECT_EQ(device.cursor_col(), 1);
  con.write_text("older");
  con.set_cursor(0, 0);
  con.write_text("ABCDEFGHIJ\n");
  EXPECT_EQ(area(0), "ABCDEFGHIJ");
  EXPECT_EQ(area(1), blank(10));
  EXPECT_EQ(device.cursor_row(), 3);
  EXPECT_EQ(device.cursor_col(), 1);
}

TEST_F(WriteTest, NewlineClearsOlderTextToTheRightEdge) {
  con.write_text("abcdefghij");
  con.set_cursor(0, 3);
  con.new_line();
  EXPECT_EQ(area(0), "abc       ");
  EXPECT_EQ(attr(1, 9), 0x1F);
  EXPECT_EQ(text(1, 11, 1), "\xB3");  // the frame is untouched
}

TEST_F(WriteTest, ScrollsOnTheLastLineInsideTheTextArea) {
  con.write_text("one\ntwo\nthree\nfour");
  EXPECT_EQ(area(0), "two       ");
  EXPECT_EQ(area(1), "three     ");
  EXPECT_EQ(area(2), "four      ");
  EXPECT_EQ(text(0, 0, 12), "\xDA" + std::string(10, '\xC4') + "\xBF");
  EXPECT_EQ(text(4, 0, 12), "\xC0" + std::string(10, '\xC4') + "\xD9");
  EXPECT_EQ(text(1, 12, 8), "zzzzzzzz");  // nothing outside the window moves
  con.write_text("\n");
  EXPECT_EQ(area(1), "four      ");
  EXPECT_EQ(area(2), blank(10));
  EXPECT_EQ(device.cursor_row(), 3);
  EXPECT_EQ(device.cursor_col(), 1);
}

TEST_F(WriteTest, LongTextWrapsCharacterByCharacter) {
  con.write_text("the quick brown fox jumps");
  EXPECT_EQ(area(0), "the quick ");
  EXPECT_EQ(area(1), "brown fox ");
  EXPECT_EQ(area(2), "jumps     ");
}

TEST_F(WriteTest, CarriageReturnIgnoredAndTabStops) {
  con.write_text("ab\r\ncd");
  EXPECT_EQ(area(0), "ab        ");
  EXPECT_EQ(area(1), "cd        ");
  con.clear_window();
  con.write_text("\tx");
  EXPECT_EQ(area(0), "        x ");
  con.clear_window();
  con.write_text("abcdefg\tx");  // from column 7 to 8
  EXPECT_EQ(area(0), "abcdefg x ");
  con.clear_window();
  con.write_text("abcdefgh\tx");  // from 8: the spaces wrap, and stop at column 0
  EXPECT_EQ(area(0), "abcdefgh  ");
  EXPECT_EQ(area(1), "x         ");
}

TEST_F(WriteTest, WriteCharAndCodePageCharacters) {
  con.write_char('\x87');
  con.write_char('\n');
  con.write_char('\xDB');
  EXPECT_EQ(area(0), "\x87" + blank(9));
  EXPECT_EQ(area(1).substr(0, 1), "\xDB");
}

TEST_F(WriteTest, OneShowPerOperation) {
  const int shows = device.show_count();
  con.write_text("a long text that wraps and scrolls several times over");
  EXPECT_EQ(device.show_count(), shows + 1);
  con.write_text("");  // nothing changed: nothing shown
  EXPECT_EQ(device.show_count(), shows + 1);
  EXPECT_EQ(device.shown(), con.screen());
}

}  // namespace
}  // namespace chooser::console
