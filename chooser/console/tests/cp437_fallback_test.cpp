#include "chooser/console/cp437_fallback.h"

#include <gtest/gtest.h>

namespace chooser::console {
namespace {

TEST(Cp437Fallback, EveryBoxAndBlockCharacterHasALineDrawing) {
  for (int code = 0xB0; code <= 0xDF; ++code) {
    EXPECT_NE(cp437_fallback[code], Fallback::question_mark) << std::hex << code;
    EXPECT_NE(cp437_fallback[code], Fallback::blank) << std::hex << code;
  }
  EXPECT_EQ(cp437_fallback[0xDA], Fallback::ulcorner);
  EXPECT_EQ(cp437_fallback[0xC4], Fallback::hline);
  EXPECT_EQ(cp437_fallback[0xBF], Fallback::urcorner);
  EXPECT_EQ(cp437_fallback[0xB3], Fallback::vline);
  EXPECT_EQ(cp437_fallback[0xC0], Fallback::llcorner);
  EXPECT_EQ(cp437_fallback[0xD9], Fallback::lrcorner);
  EXPECT_EQ(cp437_fallback[0xCD], Fallback::hline);  // double lines become single
  EXPECT_EQ(cp437_fallback[0x87], Fallback::question_mark);
  EXPECT_EQ(cp437_fallback[0x00], Fallback::blank);
}

}  // namespace
}  // namespace chooser::console
