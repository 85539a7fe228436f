// The introduction pages, the monitor question, the consultation screen in
// colour and monochrome, and the ways out of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "chooser/screens/run_chooser.h"
#include "chooser/screens/tests/questions_put.h"
#include "chooser/screens/tests/screen_text.h"

namespace chooser::screens {
namespace {

using testing::Pacing;
using testing::ScriptedKeyboard;
using testing::Wait;

const std::string prompt = "                        Press <ENTER> To Continue";

// Checks the frame of a window drawn from its outer rectangle.
void expect_frame(const console::Screen& s, int top, int left, int height, int width,
                  console::Attr attr, const std::string& title) {
  const int bottom = top + height - 1;
  const int right = left + width - 1;
  SCOPED_TRACE("frame at row " + std::to_string(top) + ", column " + std::to_string(left));
  EXPECT_EQ(s[top][left], (console::Cell{0xDA, attr}));
  EXPECT_EQ(s[top][right], (console::Cell{0xBF, attr}));
  EXPECT_EQ(s[bottom][left], (console::Cell{0xC0, attr}));
  EXPECT_EQ(s[bottom][right], (console::Cell{0xD9, attr}));
  for (int r = top + 1; r < bottom; ++r) {
    EXPECT_EQ(s[r][left], (console::Cell{0xB3, attr}));
    EXPECT_EQ(s[r][right], (console::Cell{0xB3, attr}));
  }
  const int title_col = left + 1 + (width - 2 - static_cast<int>(title.size())) / 2;
  for (int c = left + 1; c < right; ++c) {
    const bool in_title = c >= title_col && c < title_col + static_cast<int>(title.size());
    const std::uint8_t ch = in_title ? static_cast<std::uint8_t>(title[c - title_col]) : 0xC4;
    EXPECT_EQ(s[top][c], (console::Cell{ch, attr})) << "column " << c;
    EXPECT_EQ(s[bottom][c], (console::Cell{0xC4, attr})) << "column " << c;
  }
}

// Every cell of a rectangle carries the attribute.
void expect_attr(const console::Screen& s, int top, int left, int height, int width,
                 console::Attr attr) {
  for (int r = top; r < top + height; ++r) {
    for (int c = left; c < left + width; ++c) {
      ASSERT_EQ(s[r][c].attr, attr) << "row " << r << ", column " << c;
    }
  }
}

std::string text_at(const console::Screen& s, int row, int col, std::size_t length) {
  std::string text;
  for (int c = col; c < col + static_cast<int>(length); ++c)
    text += static_cast<char>(s[row][c].ch);
  return text;
}

const Wait& first_wait_on_row(const ScriptedKeyboard& device, int row) {
  for (const auto& wait : device.waits()) {
    if (wait.row == row) return wait;
  }
  throw std::runtime_error("no wait on row " + std::to_string(row));
}

TEST(IntroPages, EachPageWaitsForEnterBelowItsPrompt) {
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys("typed and ignored\r\r\r");
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  // One wait per key of page 1, then one on each of pages 2 and 3, then the
  // monitor question.
  const auto& waits = device.waits();
  ASSERT_EQ(waits.size(), 17u + 1 + 1 + 1 + 1);

  struct Page {
    const Wait& wait;
    std::string title;
    int prompt_row;  // in the text area, which starts at screen row 2
  };
  const std::vector<Page> pages{
      {waits[0], " What Is Quarlo ? ", 20},
      {waits[18], " Distribution Notice ", 20},
      {waits[19], " Please Read the Following Text Before Running Quarlo ", 19},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.title);
    expect_frame(page.wait.screen, 0, 0, 25, 80, 0x07, page.title);
    expect_attr(page.wait.screen, 0, 0, 25, 80, 0x07);
    EXPECT_EQ(testing::area_rows(page.wait.screen, 2 + page.prompt_row, 3, 1, 76)[0], prompt);
    EXPECT_EQ(page.wait.row, 2 + page.prompt_row + 1);
    EXPECT_EQ(page.wait.col, 3);
  }
  // Page 1: three paragraphs, each beginning with three spaces.
  const auto page1 = testing::area_rows(waits[0].screen, 2, 3, 20, 76);
  EXPECT_EQ(page1[0].substr(0, 4), "   Q");
  EXPECT_EQ(std::count(page1.begin(), page1.end(), ""), 3);
  // The typed text is echoed on the input row.
  EXPECT_EQ(testing::area_rows(waits[17].screen, 23, 3, 1, 76)[0], "typed and ignored");
  // Page 3: the two headings near the middle.
  const auto& page3 = waits[19].screen;
  EXPECT_EQ(text_at(page3, 3, 3, 42), "                               DISCLAIMER:");
  EXPECT_EQ(text_at(page3, 14, 3, 45), "                             ACKNOWLEDGEMENTS");
}

TEST(MonitorQuestion, BoxStandsOnABlankScreenWithTheCursorBehindTheQuestion) {
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys("\r\r\r");
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  const Wait& wait = device.waits().back();
  EXPECT_EQ(wait.row, 12);
  EXPECT_EQ(wait.col, 11 + 20 + 17);
  expect_frame(wait.screen, 8, 10, 7, 60, 0x07,
               " Select Either Monochrome or Color Monitor (C/M) ");
  EXPECT_EQ(testing::area_rows(wait.screen, 9, 11, 5, 58),
            (std::vector<std::string>{"", "    Press 'C' for Color Or 'M' For Monochrome Monitor",
                                      "", "                    Your Selection =", ""}));
  expect_attr(wait.screen, 0, 0, 25, 80, 0x07);
  for (int r = 0; r < 25; ++r) {
    if (r >= 8 && r <= 14) continue;
    EXPECT_EQ(testing::area_rows(wait.screen, r, 0, 1, 80)[0], "") << "row " << r;
  }
}

struct MonitorCase {
  std::string name;
  std::vector<console::DeviceKey> keys;
  int bells;
  int questions_attr;  // of the Questions and Answers text area; 0: not reached
};

std::ostream& operator<<(std::ostream& os, const MonitorCase& c) {
  return os << c.name;
}

class MonitorSelection : public ::testing::TestWithParam<MonitorCase> {};

constexpr console::DeviceKey key(char ch) {
  return {console::DeviceKey::Kind::character, static_cast<std::uint8_t>(ch)};
}

TEST_P(MonitorSelection, SelectsOrRingsAndAsksAgain) {
  const MonitorCase& c = GetParam();
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys("\r\r\r");
  for (const auto& k : c.keys) {
    if (k.kind == console::DeviceKey::Kind::extended) {
      device.extended(k.code);
    } else {
      device.keys(std::string(1, static_cast<char>(k.code)));
    }
  }
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  EXPECT_EQ(device.bell_count(), c.bells);
  const auto& waits = device.waits();
  // Every retry waits again in a fresh box, behind "Your Selection = ".
  for (std::size_t i = 3; i < 3 + static_cast<std::size_t>(c.bells) + 1; ++i) {
    ASSERT_LT(i, waits.size());
    EXPECT_EQ(waits[i].row, 12);
    EXPECT_EQ(waits[i].col, 48);
    EXPECT_EQ(waits[i].screen, waits[3].screen);
  }
  if (c.questions_attr != 0) {
    EXPECT_EQ(device.shown()[9][3].attr, c.questions_attr);
  } else {
    EXPECT_EQ(waits.size(), 3u + c.bells + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MonitorSelection,
    ::testing::Values(
        MonitorCase{"UpperC", {key('C')}, 0, 0x1B}, MonitorCase{"LowerC", {key('c')}, 0, 0x1B},
        MonitorCase{"CWithCedilla", {key('\x87')}, 0, 0x1B},
        MonitorCase{"UpperM", {key('M')}, 0, 0x07}, MonitorCase{"LowerM", {key('m')}, 0, 0x07},
        MonitorCase{"WrongKeyThenM", {key('x'), key('m')}, 1, 0x07},
        MonitorCase{"EnterThenC", {key('\r'), key('c')}, 1, 0x1B},
        MonitorCase{
            "ExtendedKeyThenC", {{console::DeviceKey::Kind::extended, 0x3B}, key('c')}, 1, 0x1B},
        MonitorCase{"WrongKeysThenEndOfInput", {key('x'), key('1')}, 2, 0}),
    [](const auto& info) { return info.param.name; });

struct Attrs {
  console::Attr frame, banner, questions_text, questions_frame, explanations_text,
      explanations_frame;
};

class ConsultationScreen : public ::testing::TestWithParam<std::pair<char, Attrs>> {};

TEST_P(ConsultationScreen, GeometryTitlesAndAttributes) {
  const auto& [type, a] = GetParam();
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys("\r\r\r").keys(std::string(1, type));
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  // While the first question waits for its answer.
  const console::Screen& s = first_wait_on_row(device, 8).screen;

  expect_frame(s, 0, 0, 25, 80, a.frame, "");
  expect_frame(s, 1, 2, 3, 75, a.banner, " Quarlo - Version 1.6 ");
  expect_frame(s, 7, 2, 7, 76, a.questions_frame, "Questions and Answers");
  expect_frame(s, 14, 2, 10, 76, a.explanations_frame, "Explanations");

  expect_attr(s, 2, 3, 1, 73, a.banner);
  expect_attr(s, 8, 3, 5, 74, a.questions_text);
  expect_attr(s, 15, 3, 8, 74, a.explanations_text);
  // The frame's text area around the other windows.
  expect_attr(s, 4, 1, 3, 78, a.frame);
  expect_attr(s, 1, 1, 23, 1, a.frame);
  expect_attr(s, 1, 78, 23, 1, a.frame);

  // The banner notice from column 10, within the banner.
  EXPECT_EQ(text_at(s, 2, 3, 7), "       ");
  EXPECT_NE(s[2][10].ch, ' ');
  EXPECT_EQ(
      testing::area_rows(s, 4, 1, 3, 78),
      (std::vector<std::string>{
          "", "   Answer the questions (y/n) to obtain a gridding algorithm recommendation", ""}));
  EXPECT_EQ(testing::questions_area(s)[0], "Will the grid be used for reserve calculations ?");
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, ConsultationScreen,
    ::testing::Values(std::pair{'C', Attrs{0x03, 0x71, 0x1B, 0x0F, 0x2F, 0x0F}},
                      std::pair{'M', Attrs{0x07, 0x70, 0x07, 0x0F, 0x07, 0x0F}}),
    [](const auto& info) { return info.param.first == 'C' ? "Colour" : "Monochrome"; });

struct EndCase {
  std::string name;
  std::string keys;  // then end of input
  bool message;      // "Program interrupted" on the blank screen
};

std::ostream& operator<<(std::ostream& os, const EndCase& c) {
  return os << c.name;
}

class ProgramEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ProgramEnds, LeavesTheScreenAsTheStateRequires) {
  const EndCase& c = GetParam();
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys(c.keys);
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  const console::Screen& s = device.shown();
  // The screen as it stood at the last wait, or the blank screen with the
  // message alone on its second row.
  if (c.message) {
    for (int r = 0; r < 25; ++r) {
      EXPECT_EQ(testing::area_rows(s, r, 0, 1, 80)[0], r == 1 ? "Program interrupted" : "")
          << "row " << r;
    }
    expect_attr(s, 0, 0, 25, 80, 0x07);
  } else {
    EXPECT_EQ(s, device.waits().back().screen);
  }
}

INSTANTIATE_TEST_SUITE_P(Exits, ProgramEnds,
                         ::testing::Values(EndCase{"EscapeOnFirstPage", "ab\x1b", false},
                                           EndCase{"EndOfInputOnSecondPage", "\r", false},
                                           EndCase{"EndOfInputAtMonitorQuestion", "\r\r\r", false},
                                           EndCase{"EndOfInputAtRestartPrompt", "\r\r\rcyy", false},
                                           EndCase{"OtherKeyAtRestartPrompt", "\r\r\rcyyx", true},
                                           EndCase{"EnterAtRestartPrompt", "\r\r\rcyy\r", true},
                                           EndCase{"SpaceAfterInvalidAnswer", "\r\r\rcq ", true},
                                           EndCase{"EscapeAtRestartPrompt", "\r\r\rmyn\x1b", true}),
                         [](const auto& info) { return info.param.name; });

TEST(ProgramEnds, ExtendedKeyAtRestartPromptLeaves) {
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys("\r\r\rcyy").extended(0x50);
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  EXPECT_EQ(testing::area_rows(device.shown(), 1, 0, 1, 80)[0], "Program interrupted");
}

TEST(ProgramEnds, UserBreakAtAQuestionLeavesTheWindowsStanding) {
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys("\r\r\rcy").user_break();
  console::run_in_memory(device, run_chooser);
  const console::Screen& s = device.shown();
  const auto questions = testing::questions_area(s);
  EXPECT_NE(std::find(questions.begin(), questions.end(), "Program interrupted"), questions.end());
  EXPECT_EQ(testing::area_rows(s, 5, 1, 1, 78)[0],
            "   Answer the questions (y/n) to obtain a gridding algorithm recommendation");
}

}  // namespace
}  // namespace chooser::screens
