#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chooser/console/console.h"
#include "chooser/console/tests/console_fixture.h"

namespace chooser::console {
namespace {

TEST_F(ConsoleTest, ReadKeyWithoutEchoAndCursorOnlyWhileWaiting) {
  con.make_window(1, 0x07, 0x07, "", 8, 10, 7, 60);
  con.set_cursor(2, 5);
  device.push_keys("y\r\x1B\x08\t");
  EXPECT_EQ(con.read_key(), 'y');
  EXPECT_EQ(con.read_key(), '\r');
  EXPECT_EQ(con.read_key(), '\x1B');
  EXPECT_EQ(con.read_key(), '\x08');
  EXPECT_EQ(con.read_key(), '\t');
  EXPECT_EQ(text(11, 16, 1), " ");  // no echo
  EXPECT_FALSE(device.cursor_visible());
  EXPECT_EQ(device.cursor_row(), 11);
  EXPECT_EQ(device.cursor_col(), 16);
}

TEST_F(ConsoleTest, ReadKeyShowsTheCursorWhileItWaits) {
  struct Watch : MemoryDevice {
    bool visible_at_wait = false;
    std::optional<DeviceKey> next_key(bool wait) override {
      if (wait) visible_at_wait = cursor_visible();
      return MemoryDevice::next_key(wait);
    }
  } watch;
  Console c(watch);
  watch.push_keys("a");
  EXPECT_EQ(c.read_key(), 'a');
  EXPECT_TRUE(watch.visible_at_wait);
  EXPECT_FALSE(watch.cursor_visible());
}

TEST_F(ConsoleTest, ExtendedKeysComeAsNulThenScanCode) {
  device.push_extended(0x48);  // up arrow
  device.push_keys("n");
  device.push_extended(0x3B);  // F1
  EXPECT_EQ(con.read_key(), '\0');
  EXPECT_EQ(con.read_key(), '\x48');
  EXPECT_EQ(con.read_key(), 'n');
  EXPECT_EQ(con.read_key(), '\0');
  EXPECT_EQ(con.read_key(), '\x3B');
}

TEST_F(ConsoleTest, EndOfInput) {
  device.push_keys("a\x1A");
  device.push_end_of_input();
  device.push_keys("b");
  EXPECT_EQ(con.read_key(), 'a');
  EXPECT_EQ(con.read_key(), std::nullopt);  // Ctrl-Z
  EXPECT_EQ(con.read_key(), std::nullopt);  // end of input
  EXPECT_EQ(con.read_key(), 'b');
  EXPECT_EQ(con.read_key(), std::nullopt);  // script used up
  EXPECT_EQ(con.read_key(), std::nullopt);
}

TEST_F(ConsoleTest, CtrlPTogglesWithoutBeingReturned) {
  device.push_keys("\x10x\x10");
  device.push_keys("y");
  EXPECT_FALSE(con.printer_echo());
  EXPECT_EQ(con.read_key(), 'x');
  EXPECT_TRUE(con.printer_echo());
  EXPECT_EQ(con.read_key(), 'y');
  EXPECT_FALSE(con.printer_echo());
}

TEST_F(ConsoleTest, TypeAheadDuringOutputComesFirstInOrder) {
  device.push_typed_ahead("ab");
  device.push_typed_ahead_extended(0x50);
  device.push_keys("c");
  con.write_text("busy");  // the keys are taken into the type-ahead buffer
  device.push_typed_ahead("d");
  EXPECT_EQ(con.read_key(), 'a');
  EXPECT_EQ(con.read_key(), 'b');
  EXPECT_EQ(con.read_key(), '\0');
  EXPECT_EQ(con.read_key(), '\x50');
  EXPECT_EQ(con.read_key(), 'c');
  EXPECT_EQ(con.read_key(), 'd');
}

TEST_F(ConsoleTest, BellDiscardsTypeAheadAndTheSecondHalfOfAKey) {
  device.push_typed_ahead("xyz");
  con.write_text("busy");
  device.push_typed_ahead("w");  // pressed, not yet looked at
  con.sound_bell();
  EXPECT_EQ(device.bell_count(), 1);
  device.push_keys("n");
  EXPECT_EQ(con.read_key(), 'n');  // a new key is waited for

  device.push_extended(0x4B);
  device.push_keys("q");
  EXPECT_EQ(con.read_key(), '\0');
  con.sound_bell();
  EXPECT_EQ(con.read_key(), 'q');
}

TEST_F(ConsoleTest, FullTypeAheadDropsTheKeyAndWhatIsPending) {
  device.push_typed_ahead(std::string(128, 'a') + "bcd");
  con.write_text("x");
  EXPECT_EQ(device.bell_count(), 1);
  device.push_keys("e");
  for (int i = 0; i < 128; ++i) ASSERT_EQ(con.read_key(), 'a');
  EXPECT_EQ(con.read_key(), 'e');
}

TEST_F(ConsoleTest, CtrlSPausesOutputUntilTheNextKey) {
  device.push_typed_ahead("\x13");
  device.push_keys("kz");  // k resumes and is consumed
  con.write_text("ab");
  EXPECT_EQ(text(0, 0, 2), "ab");
  EXPECT_EQ(con.read_key(), 'z');
}

TEST(UserBreak, WritesTheClosingTextAndEnds) {
  MemoryDevice device;
  device.push_keys("y");
  device.push_user_break();
  int reached = 0;
  const int status = run_in_memory(device, [&](Console& c) {
    c.make_window(1, 0x07, 0x07, "", 0, 0, 10, 40);
    c.write_text("abc");
    EXPECT_EQ(c.read_key(), 'y');
    reached = 1;
    c.write_text("more");  // the break is noticed before it writes
    reached = 2;
  });
  EXPECT_EQ(status, 130);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(device.row_text(1).substr(1, 5), "abc  ");
  EXPECT_EQ(device.row_text(2).substr(1, 20), "Program interrupted ");
  EXPECT_EQ(device.row_text(0).substr(0, 2), "\xDA\xC4");  // the windows stay
  EXPECT_FALSE(device.cursor_visible());
}

TEST(UserBreak, WhileWaitingForAKeyOrALine) {
  for (bool line : {false, true}) {
    MemoryDevice device;
    device.push_keys("ab");
    device.push_user_break();
    const int status = run_in_memory(device, [&](Console& c) {
      if (line) {
        c.read_line();
      } else {
        c.read_key();
        c.read_key();
        c.read_key();
      }
    });
    EXPECT_EQ(status, 130);
    EXPECT_EQ(device.row_text(1).substr(0, 19), "Program interrupted");
  }
}

TEST(EndProgram, WritesTheClosingTextAtTheCursor) {
  MemoryDevice device;
  const int status = run_in_memory(device, [](Console& c) {
    c.make_window(1, 0x07, 0, "", 0, 0, 25, 80);
    c.end_program();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(device.row_text(0), std::string(80, ' '));
  EXPECT_EQ(device.row_text(1).substr(0, 20), "Program interrupted ");
  EXPECT_EQ(device.cursor_row(), 3);
  EXPECT_FALSE(device.cursor_visible());
}

TEST(EndProgram, ProgramEndThrownByTheProgramEndsSilently) {
  MemoryDevice device;
  EXPECT_EQ(run_in_memory(device,
                          [](Console& c) {
                            c.write_text("kept");
                            throw ProgramEnd{0};
                          }),
            0);
  EXPECT_EQ(device.row_text(0).substr(0, 5), "kept ");
  EXPECT_EQ(device.row_text(1), std::string(80, ' '));
}

// read_line on a window of one line of 20 columns at screen row 5, column 10.
class ReadLineTest : public ConsoleTest {
 protected:
  void SetUp() override { con.make_window(2, 0x07, 0, "", 5, 10, 3, 20); }
};

TEST_F(ReadLineTest, EchoesAndEndsWithEnter) {
  con.set_cursor(1, 2);
  device.push_keys("hello\r");
  EXPECT_EQ(con.read_line(), "hello");
  EXPECT_EQ(text(6, 12, 6), "hello ");
  EXPECT_EQ(device.cursor_row(), 7);
  EXPECT_EQ(device.cursor_col(), 10);
  EXPECT_FALSE(device.cursor_visible());
}

TEST_F(ReadLineTest, BackspaceDeletesTheCharacterBefore) {
  device.push_keys("ab\x08\x08\x08xy\x08z\r");
  EXPECT_EQ(con.read_line(), "xz");
  EXPECT_EQ(text(5, 10, 4), "xz  ");
}

TEST_F(ReadLineTest, BackspaceOverAWrap) {
  device.push_keys(std::string(20, 'a') + "b\x08\x08" + "c\r");
  EXPECT_EQ(con.read_line(), std::string(19, 'a') + "c");
  EXPECT_EQ(text(5, 10, 20), std::string(19, 'a') + "c");
  EXPECT_EQ(text(6, 10, 1), " ");
}

TEST_F(ReadLineTest, EscapeAndEndOfInput) {
  device.push_keys("abc\x1B");
  EXPECT_EQ(con.read_line(), std::nullopt);
  device.push_keys("\x1A");
  EXPECT_EQ(con.read_line(), std::nullopt);
  device.push_keys("last\x1A");
  EXPECT_EQ(con.read_line(), "last");
  device.push_keys("more");
  EXPECT_EQ(con.read_line(), "more");  // the script runs out
  EXPECT_EQ(con.read_line(), std::nullopt);
}

TEST_F(ReadLineTest, AtMost127CharactersAndKeysWithoutText) {
  device.push_keys(std::string(130, 'q'));
  device.push_extended(0x48);
  device.push_keys("\x01\r");
  EXPECT_EQ(con.read_line(), std::string(127, 'q'));
  EXPECT_EQ(device.bell_count(), 3);
}

TEST_F(ReadLineTest, TakesTypeAheadFirst) {
  device.push_typed_ahead("ab");
  con.write_text("> ");
  device.push_keys("c\r");
  EXPECT_EQ(con.read_line(), "abc");
  EXPECT_EQ(text(5, 10, 6), "> abc ");
}

}  // namespace
}  // namespace chooser::console
