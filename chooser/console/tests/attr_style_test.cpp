#include "chooser/console/attr_style.h"

#include <gtest/gtest.h>

#include <set>

namespace chooser::console {
namespace {

TEST(AttrStyle, ColoursAndIntensity) {
  const Style cyan_on_blue = colour_style(0x1B, 1);
  EXPECT_EQ(cyan_on_blue.foreground, 6);  // the terminal's cyan
  EXPECT_EQ(cyan_on_blue.background, 4);  // the terminal's blue
  EXPECT_TRUE(cyan_on_blue.bold);
  const Style brown_on_red = colour_style(0x46, 1);
  EXPECT_EQ(brown_on_red.foreground, 3);
  EXPECT_EQ(brown_on_red.background, 1);
  EXPECT_FALSE(brown_on_red.bold);
  EXPECT_TRUE(colour_style(0x87, 1).blink);
}

TEST(AttrStyle, SixtyFourDistinctPairs) {
  for (int base : {0, 1}) {
    std::set<int> pairs;
    for (int attr = 0; attr < 128; ++attr) {
      const int pair = colour_style(static_cast<Attr>(attr), base).pair;
      EXPECT_GE(pair, base);
      EXPECT_LT(pair, base + colour_pair_count);
      pairs.insert(pair);
    }
    EXPECT_EQ(pairs.size(), 64u);
  }
  // Without a spare pair, light grey on black is the terminal's pair 0.
  EXPECT_EQ(colour_style(0x07, 0).pair, 0);
  EXPECT_EQ(colour_style(0x07, 1).pair, 1);
}

TEST(AttrStyle, MonochromeKeepsTheThreeApart) {
  const Style normal = monochrome_style(0x07);
  const Style bold = monochrome_style(0x0F);
  const Style reverse = monochrome_style(0x70);
  EXPECT_FALSE(normal.bold || normal.reverse);
  EXPECT_TRUE(bold.bold);
  EXPECT_FALSE(bold.reverse);
  EXPECT_TRUE(reverse.reverse);
  EXPECT_FALSE(reverse.bold);
}

}  // namespace
}  // namespace chooser::console
