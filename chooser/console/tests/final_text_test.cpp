#include "chooser/console/final_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace chooser::console {
namespace {

TEST(FinalText, Utf8) {
  EXPECT_EQ(utf8(U'a'), "a");
  EXPECT_EQ(utf8(U'\u00E7'), "\xC3\xA7");
  EXPECT_EQ(utf8(U'\u2500'), "\xE2\x94\x80");
  EXPECT_EQ(utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

// An encoding of ASCII alone, as in the C locale.
std::string ascii(char32_t ch) {
  return ch < 0x80 ? std::string(1, static_cast<char>(ch)) : std::string();
}

void put(Screen& screen, int row, int col, std::string_view text) {
  for (const char ch : text) screen[row][col++].ch = static_cast<std::uint8_t>(ch);
}

TEST(FinalText, RowsUpToTheLastNonBlankOneWithoutTrailingBlanks) {
  const Glyphs unicode = glyphs_for(utf8);
  Screen screen{};
  EXPECT_EQ(final_text(screen, unicode, screen_cols), "");
  put(screen, 1, 0, "Program interrupted");
  EXPECT_EQ(final_text(screen, unicode, screen_cols), "\nProgram interrupted\n");
  screen[3][2].ch = 0xDA;
  screen[3][3].ch = 0x00;  // shown as a blank
  screen[3][4].ch = 0xC4;
  EXPECT_EQ(final_text(screen, unicode, screen_cols),
            "\nProgram interrupted\n\n  \xE2\x94\x8C \xE2\x94\x80\n");
}

// A framed box with a title and characters outside ASCII, printed in an
// encoding and cut to a width.
TEST(FinalText, InTheEncodingWithPlainFallbacksCutToTheWidth) {
  Screen screen{};
  put(screen, 0, 0, "\xDA\xC4 T \xC4\xBF");
  put(screen, 1, 0, "\xB3\x87\xFE\xB0\xF8\xE3 \xB3");
  put(screen, 2, 0, "\xC0\xC4\xC4\xC4\xC4\xD9");
  screen[3][78].ch = 'x';  // beyond a narrow terminal only
  struct Case {
    const char* name;
    Glyphs glyphs;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"UTF-8", glyphs_for(utf8), screen_cols,
       "┌─ T ─┐\n│ç■░°π │\n└────┘\n" + std::string(78, ' ') + "x\n"},
      {"ASCII", glyphs_for(ascii), screen_cols,
       "+- T -+\n|?##on |\n+----+\n" + std::string(78, ' ') + "x\n"},
      {"UTF-8, 4 columns", glyphs_for(utf8), 4, "┌─ T\n│ç■░\n└───\n"},
      {"ASCII, 3 columns", glyphs_for(ascii), 3, "+-\n|?#\n+--\n"},
      {"wider than the screen", glyphs_for(ascii), 132,
       "+- T -+\n|?##on |\n+----+\n" + std::string(78, ' ') + "x\n"},
      {"no columns", glyphs_for(ascii), 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(final_text(screen, c.glyphs, c.width), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace chooser::console
