// Carriage control and lazy line ends on the console.
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using ConsoleOutput = IoTest;

// The first character of a record moves the cursor and is not shown. A blank, or a character
// without a meaning such as 'x', gives one line end, '0' gives two, '1' a line end and then form
// feed, backspace, blank and return, and '+' a bare return, so the text goes over the old line.
// The empty record also moves down one line, hence "one\n".
TEST_F(ConsoleOutput, FirstCharacterChoosesTheLineMovement) {
  struct Case {
    const char* second_record;
    const char* expected;
  };
  // A first record is shown, then a second one whose carriage control is tested.
  const Case cases[] = {
      {"(' two')", "one\ntwo"},   {"('xtwo')", "one\ntwo"},        {"('')", "one\n"},
      {"('0two')", "one\n\ntwo"}, {"('1two')", "one\n\f\b \rtwo"}, {"('+two')", "one\rtwo"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh Io, because the line movement depends on what the previous record
    // left pending.
    Io& io = make_io();
    write_formatted(io, console_unit, Format("(' one')"));
    write_formatted(io, console_unit, Format(c.second_record));
    EXPECT_EQ(screen(), c.expected) << c.second_record;
  }
}

TEST_F(ConsoleOutput, FirstRecordStartsOnTheFreshLine) {
  Io& io = make_io();
  // The slash makes two records out of one statement. The first writes no line end before it, as
  // the cursor is already at a line start; '0' then writes the pending line end and one empty
  // line.
  write_formatted(io, console_unit, Format("(' one'/'0two')"));
  EXPECT_EQ(screen(), "one\n\ntwo");
}

TEST_F(ConsoleOutput, SlashesGiveEmptyLinesAndDollarKeepsTheCursor) {
  Io& io = make_io();
  // The record before the slash is empty and shows nothing by itself; its line end comes out when
  // ' More? ' moves to the next line. So n slashes before the prompt give n line ends.
  write_formatted(io, console_unit, Format("(/' More? ',$)"));
  EXPECT_EQ(screen(), "\nMore? ");
  make_io();
  // The reference above died when make_io replaced the Io, so this call has to go through io_.
  write_formatted(*io_, console_unit, Format("(/////' What is the name of your input file? ',$)"));
  EXPECT_EQ(screen(), "\n\n\n\n\nWhat is the name of your input file? ");
}

TEST_F(ConsoleOutput, RecordAfterAPromptStartsANewLine) {
  Io& io = make_io();
  write_formatted(io, console_unit, Format("(' Prompt: ',$)"));
  // The line end on the screen comes from the blank that starts this record, not from the prompt,
  // which `$` left open.
  write_formatted(io, console_unit, Format("(' next')"));
  EXPECT_EQ(screen(), "Prompt: \nnext");
}

TEST_F(ConsoleOutput, FirstCharacterIsNotShown) {
  Io& io = make_io();
  // The 1x supplies the carriage control character, so all 72 asterisks show. In the next record
  // 8x gives one control character and seven visible blanks.
  write_formatted(io, console_unit, Format("(1x,72('*'))"));
  write_formatted(io, console_unit, Format("(8x,'indented')"));
  EXPECT_EQ(screen(), std::string(72, '*') + "\n       indented");
}

TEST_F(ConsoleOutput, ReadWritesThePendingLineEndOnce) {
  Io& io = make_io("answer\n\n");
  std::string text(1, ' ');
  // The final slash adds an empty record: the first line end on the screen moves to it, and the
  // second is its own, still pending until the read writes it.
  write_formatted(io, console_unit, Format("(' What is the title of your project?'/)"));
  read_formatted(io, console_unit, Format("(a1)"), {&text});
  // The user's Enter leaves the cursor on a fresh line: no extra empty line.
  write_formatted(io, console_unit, Format("(' after')"));
  EXPECT_EQ(screen(), "What is the title of your project?\n\nafter");
}

TEST_F(ConsoleOutput, AnswerToAPromptStaysOnItsLine) {
  Io& io = make_io("y\n");
  std::string answer(1, ' ');
  write_formatted(io, console_unit, Format("(' Do you need help? ',$)"));
  read_formatted(io, console_unit, Format("(a1)"), {&answer});
  // After the typed line the cursor counts as being on a fresh line, so the empty record adds
  // nothing, and the single line end belongs to ' next'.
  write_formatted(io, console_unit, Format("(/' next')"));
  // Typed text is echoed by the terminal, not by the program.
  EXPECT_EQ(screen(), "Do you need help? \nnext");
  EXPECT_EQ(answer, "y");
}

TEST_F(ConsoleOutput, EmptyLinesAtAListPromptShowNothing) {
  Io& io = make_io("\n\n12.5\n");
  float value = 0.0f;
  write_formatted(io, console_unit, Format("(' Enter geothermal gradient (degrees C/km): ',$)"));
  // The read passes over two empty lines to reach 12.5 without writing anything, so the prompt
  // stands on the screen once.
  EXPECT_EQ(read_list(io, console_unit, {&value}), ReadOutcome::ok);
  EXPECT_EQ(value, 12.5f);
  EXPECT_EQ(screen(), "Enter geothermal gradient (degrees C/km): ");
}

// Remembers what the screen held when it was last flushed.
struct FlushRecorder : std::stringbuf {
  std::string at_flush;
  // A stream flush arrives here through pubsync, while plain output does not, so at_flush stays
  // empty until somebody flushes.
  int sync() override {
    at_flush = str();
    return 0;
  }
};

TEST_F(ConsoleOutput, ScreenIsFlushedBeforeARead) {
  std::istringstream keyboard("1\n");
  FlushRecorder sink;
  std::ostream screen(&sink);
  // Built by hand, because make_io would connect the fixture's own screen, which does not record
  // flushes.
  Io io(keyboard, screen);
  std::string answer(1, ' ');
  write_formatted(io, console_unit, Format("(' Choose one: ',$)"));
  EXPECT_EQ(sink.at_flush, "");
  read_formatted(io, console_unit, Format("(a1)"), {&answer});
  EXPECT_EQ(sink.at_flush, "Choose one: ");
}

TEST_F(ConsoleOutput, StopMessageEndsThePendingLine) {
  // Null stands for a program that stops without having written anything: the message then starts
  // at once, with no line end before it.
  const char* before[] = {"(' done')", "(' prompt ',$)", nullptr};
  const char* expected[] = {"done\nStop - Program terminated.\n",
                            "prompt \nStop - Program terminated.\n",
                            "Stop - Program terminated.\n"};
  for (int k = 0; k < 3; ++k) {
    Io& io = make_io();
    if (before[k] != nullptr) write_formatted(io, console_unit, Format(before[k]));
    EXPECT_EQ(exit_status([&] { stop_program(io); }), 0);
    EXPECT_EQ(screen(), expected[k]);
  }
}

}  // namespace
}  // namespace fmtio::testing
