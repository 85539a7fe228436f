#include <gtest/gtest.h>

#include "chooser/console/console.h"
#include "chooser/console/tests/console_fixture.h"

namespace chooser::console {
namespace {

TEST_F(ConsoleTest, StartsBlankWithTheCursorHidden) {
  EXPECT_EQ(device.show_count(), 1);
  EXPECT_FALSE(device.cursor_visible());
  for (int row = 0; row < screen_rows; ++row) EXPECT_EQ(text(row), blank(80));
  EXPECT_EQ(attr(24, 79), 0x07);
}

TEST_F(ConsoleTest, FramedWindowWithCentredTitle) {
  con.make_window(4, 0x1B, 0x0F, "Questions and Answers", 7, 2, 7, 76);
  // 76 - 2 - 21 = 53 spare lines: 26 before the title, 27 after it.
  EXPECT_EQ(text(7, 2, 76), "\xDA" + std::string(26, '\xC4') + "Questions and Answers" +
                                std::string(27, '\xC4') + "\xBF");
  EXPECT_EQ(text(13, 2, 76), "\xC0" + std::string(74, '\xC4') + "\xD9");
  for (int row = 8; row <= 12; ++row) {
    EXPECT_EQ(text(row, 2, 1), "\xB3");
    EXPECT_EQ(text(row, 77, 1), "\xB3");
    EXPECT_EQ(attr(row, 2), 0x0F);
    EXPECT_EQ(attr(row, 3), 0x1B);
  }
  EXPECT_EQ(attr(7, 30), 0x0F);  // the title in the frame attribute
  EXPECT_EQ(text(7, 1, 1), " ");
  EXPECT_EQ(text(7, 78, 1), " ");
  // The cursor is at the top-left of the text area.
  EXPECT_EQ(device.cursor_row(), 8);
  EXPECT_EQ(device.cursor_col(), 3);
}

TEST_F(ConsoleTest, TitleArithmetic) {
  struct Case {
    std::string title;
    int width;
    std::string top;
  };
  const Case cases[] = {
      {"", 5, "\xDA\xC4\xC4\xC4\xBF"},
      {"ab", 7,
       "\xDA\xC4"
       "ab\xC4\xC4\xBF"},  // 3 spare: 1 left, 2 right
      {"abcdef", 7,
       "\xDA"
       "abcd\xC4\xBF"},          // cut to width - 3
      {"x", 3, "\xDA\xC4\xBF"},  // cut to nothing
  };
  for (const auto& c : cases) {
    con.make_window(1, 0x07, 0x07, c.title, 0, 0, 3, c.width);
    EXPECT_EQ(text(0, 0, c.width), c.top) << c.title;
  }
}

TEST_F(ConsoleTest, TextAreaOfFramedAndFramelessWindows) {
  con.make_window(1, 0x07, 0x07, "", 5, 5, 3, 10);  // one line of 8 columns
  con.write_text("123456789");
  EXPECT_EQ(text(6, 6, 8), "9       ");  // one line only: it scrolled
  EXPECT_EQ(text(5, 5, 10), "\xDA" + std::string(8, '\xC4') + "\xBF");

  con.make_window(2, 0x70, 0, "ignored", 20, 0, 1, 4);
  EXPECT_EQ(text(20, 0, 4), blank(4));
  EXPECT_EQ(attr(20, 0), 0x70);
  con.write_text("ab");
  EXPECT_EQ(text(20, 0, 4), "ab  ");
}

TEST_F(ConsoleTest, RemoveRestoresWhatLayUnder) {
  con.write_text("base text");
  con.make_window(1, 0x07, 0x07, "one", 0, 0, 5, 20);
  con.write_text("in one");
  con.make_window(2, 0x70, 0, "", 2, 2, 5, 30);
  con.write_text("in two");
  EXPECT_TRUE(con.remove_window());
  EXPECT_EQ(text(1, 1, 6), "in one");
  EXPECT_EQ(text(2, 2, 10), blank(10));
  EXPECT_EQ(text(5, 0, 30), blank(30));
  // Window 1 is current again with its own cursor.
  con.write_text("!");
  EXPECT_EQ(text(1, 1, 7), "in one!");
  EXPECT_TRUE(con.remove_window());
  EXPECT_EQ(text(0, 0, 20), "base text" + blank(11));
  EXPECT_FALSE(con.remove_window());  // the base window stays
  EXPECT_EQ(text(0, 0, 20), "base text" + blank(11));
}

TEST_F(ConsoleTest, RaiseDrawsTheOwnImageOnTop) {
  con.make_window(1, 0x07, 0x07, "A", 0, 0, 5, 20);
  con.write_text("first");
  con.make_window(2, 0x07, 0x07, "B", 2, 5, 5, 20);  // covers part of window 1
  con.write_text("second");
  const Screen before = con.screen();
  con.raise_window(2);  // already current: nothing is drawn
  EXPECT_EQ(con.screen(), before);

  con.raise_window(1);
  EXPECT_EQ(text(4, 0, 20), "\xC0" + std::string(18, '\xC4') + "\xD9");
  con.write_text(" more");  // its cursor is still behind "first"
  EXPECT_EQ(text(1, 1, 10), "first more");

  con.raise_window(2);
  EXPECT_EQ(text(3, 6, 6), "second");
  EXPECT_EQ(text(2, 5, 1), "\xDA");
}

TEST_F(ConsoleTest, SelectWritesIntoACoveredWindow) {
  con.make_window(1, 0x07, 0, "", 0, 0, 10, 40);
  con.make_window(2, 0x70, 0x70, "top", 0, 0, 5, 20);
  const int shows = device.show_count();
  const Screen before = con.screen();
  con.select_window(1);
  EXPECT_EQ(con.screen(), before);  // nothing redrawn, only the cursor moves
  EXPECT_EQ(device.cursor_row(), 0);
  EXPECT_EQ(device.cursor_col(), 0);
  EXPECT_EQ(device.show_count(), shows + 1);
  con.write_text("over");
  EXPECT_EQ(text(0, 0, 5), "over\xC4");
  EXPECT_EQ(attr(0, 0), 0x07);
}

TEST_F(ConsoleTest, RemoveWithARemovedPreviousWindow) {
  con.make_window(3, 0x07, 0, "", 0, 0, 5, 5);   // older window 3
  con.make_window(1, 0x07, 0, "", 10, 0, 5, 5);  // previous: 3
  con.make_window(3, 0x07, 0, "", 0, 10, 5, 5);  // newer window 3, previous: 1
  con.make_window(2, 0x07, 0, "", 20, 0, 5, 5);  // previous: 3 (the newer)
  con.select_window(3);
  EXPECT_TRUE(con.remove_window());  // the newer 3 goes; 1 becomes current
  con.write_text("a");
  EXPECT_EQ(text(10, 0, 1), "a");
  con.select_window(2);
  EXPECT_TRUE(con.remove_window());  // its previous 3 is now the older 3
  con.write_text("b");
  EXPECT_EQ(text(0, 0, 1), "b");

  // No window of the previous number left: the base window.
  con.make_window(5, 0x07, 0, "", 0, 40, 2, 2);  // previous: 3
  con.make_window(6, 0x07, 0, "", 0, 50, 2, 2);  // previous: 5
  con.select_window(5);
  EXPECT_TRUE(con.remove_window());
  con.select_window(6);
  EXPECT_TRUE(con.remove_window());
  con.set_cursor(24, 70);
  con.write_text("base");
  EXPECT_EQ(text(24, 70, 4), "base");
}

TEST_F(ConsoleTest, NewestWindowOfANumberIsMeant) {
  con.make_window(1, 0x07, 0, "", 0, 0, 2, 10);
  con.make_window(1, 0x07, 0, "", 5, 0, 2, 10);
  con.make_window(2, 0x07, 0, "", 10, 0, 2, 10);
  con.select_window(1);
  con.write_text("x");
  EXPECT_EQ(text(5, 0, 1), "x");
  EXPECT_EQ(text(0, 0, 1), " ");
}

TEST_F(ConsoleTest, ClearAndSetCursor) {
  con.make_window(1, 0x1E, 0x07, "", 0, 0, 5, 10);
  con.write_text("abcdefgh12");
  con.clear_window();
  EXPECT_EQ(text(1, 1, 8), blank(8));
  EXPECT_EQ(text(2, 1, 8), blank(8));
  EXPECT_EQ(attr(1, 1), 0x1E);
  EXPECT_EQ(text(0, 0, 1), "\xDA");
  con.set_cursor(1, 7);
  con.write_text("z");
  EXPECT_EQ(text(2, 8, 1), "z");
  EXPECT_EQ(device.cursor_row(), 3);
  EXPECT_EQ(device.cursor_col(), 1);
}

TEST(ConsoleErrors, FatalWithTheNumberOnTheBottomLine) {
  struct Case {
    const char* name;
    std::function<void(Console&)> program;
    std::string number;
  };
  const Case cases[] = {
      {"number 0", [](Console& c) { c.make_window(0, 7, 7, "", 0, 0, 3, 3); }, "1015"},
      {"number 128", [](Console& c) { c.make_window(128, 7, 7, "", 0, 0, 3, 3); }, "1015"},
      {"raise 200", [](Console& c) { c.raise_window(200); }, "1015"},
      {"select -1", [](Console& c) { c.select_window(-1); }, "1015"},
      {"raise none", [](Console& c) { c.raise_window(9); }, "1005"},
      {"select none", [](Console& c) { c.select_window(9); }, "1005"},
      {"negative row", [](Console& c) { c.make_window(1, 7, 0, "", -1, 0, 3, 3); }, "1000"},
      {"negative col", [](Console& c) { c.make_window(1, 7, 0, "", 0, -1, 3, 3); }, "1000"},
      {"too low", [](Console& c) { c.make_window(1, 7, 0, "", 23, 0, 3, 3); }, "1000"},
      {"too wide", [](Console& c) { c.make_window(1, 7, 0, "", 0, 78, 3, 3); }, "1000"},
      {"height 0", [](Console& c) { c.make_window(1, 7, 0, "", 0, 0, 0, 3); }, "1000"},
      {"framed 2 high", [](Console& c) { c.make_window(1, 7, 7, "", 0, 0, 2, 3); }, "1000"},
      {"framed 2 wide", [](Console& c) { c.make_window(1, 7, 7, "", 0, 0, 3, 2); }, "1000"},
      {"cursor row", [](Console& c) { c.set_cursor(25, 0); }, "1001"},
      {"cursor col", [](Console& c) { c.set_cursor(0, 80); }, "1001"},
      {"cursor in frame",
       [](Console& c) {
         c.make_window(1, 7, 7, "", 0, 0, 3, 3);
         c.set_cursor(0, 1);
       },
       "1001"},
      {"table full",
       [](Console& c) {
         for (int i = 0; i < 29; ++i) c.make_window(1 + i % 3, 7, 0, "", 0, 0, 1, 1);
       },
       "1016"},
  };
  for (const auto& c : cases) {
    MemoryDevice device;
    EXPECT_EQ(run_in_memory(device, c.program), 1) << c.name;
    EXPECT_EQ(device.row_text(24).substr(0, 18), "Console error " + c.number) << c.name;
  }
}

TEST(ConsoleErrors, TwentyEightWindowsFit) {
  MemoryDevice device;
  EXPECT_EQ(run_in_memory(device,
                          [](Console& c) {
                            for (int i = 0; i < 28; ++i) c.make_window(1, 7, 0, "", 0, 0, 1, 1);
                          }),
            0);
}

TEST(ConsoleErrors, EdgeGeometryIsAccepted) {
  MemoryDevice device;
  EXPECT_EQ(run_in_memory(device,
                          [](Console& c) {
                            c.make_window(1, 7, 0, "", 24, 79, 1, 1);
                            c.make_window(2, 7, 7, "", 22, 77, 3, 3);
                            c.make_window(127, 7, 7, "", 0, 0, 25, 80);
                            c.set_cursor(22, 77);
                          }),
            0);
}

}  // namespace
}  // namespace chooser::console
