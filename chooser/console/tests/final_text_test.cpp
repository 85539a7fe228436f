#include "console/final_text.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(FinalText, Utf8) {
  EXPECT_EQ(utf8(U'a'), "a");
  EXPECT_EQ(utf8(U'\u00E7'), "\xC3\xA7");
  EXPECT_EQ(utf8(U'\u2500'), "\xE2\x94\x80");
  EXPECT_EQ(utf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

TEST(FinalText, RowsUpToTheLastNonBlankOneWithoutTrailingBlanks) {
  Screen screen{};
  EXPECT_EQ(final_text(screen), "");
  const std::string closing = "Program interrupted";
  for (std::size_t i = 0; i < closing.size(); ++i) {
    screen[1][i].ch = static_cast<std::uint8_t>(closing[i]);
  }
  EXPECT_EQ(final_text(screen), "\nProgram interrupted\n");
  screen[3][2].ch = 0xDA;
  screen[3][3].ch = 0x00;  // shown as a blank
  screen[3][4].ch = 0xC4;
  EXPECT_EQ(final_text(screen), "\nProgram interrupted\n\n  \xE2\x94\x8C \xE2\x94\x80\n");
}

}  // namespace
}  // namespace console
