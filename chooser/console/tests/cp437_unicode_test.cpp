#include "chooser/console/cp437_unicode.h"

#include <gtest/gtest.h>

#include <set>

namespace chooser::console {
namespace {

TEST(Cp437Unicode, BoxCharactersAndLetters) {
  EXPECT_EQ(cp437_to_unicode[0xDA], U'\u250C');
  EXPECT_EQ(cp437_to_unicode[0xC4], U'\u2500');
  EXPECT_EQ(cp437_to_unicode[0xBF], U'\u2510');
  EXPECT_EQ(cp437_to_unicode[0xB3], U'\u2502');
  EXPECT_EQ(cp437_to_unicode[0xC0], U'\u2514');
  EXPECT_EQ(cp437_to_unicode[0xD9], U'\u2518');
  EXPECT_EQ(cp437_to_unicode[0x87], U'\u00E7');
  EXPECT_EQ(cp437_to_unicode[0x98], U'\u00FF');
  EXPECT_EQ(cp437_to_unicode['A'], U'A');
  EXPECT_EQ(cp437_to_unicode[0x00], U' ');
}

TEST(Cp437Unicode, UpperHalfIsOneToOneAndGoesBack) {
  std::set<char32_t> seen;
  for (int code = 0x80; code < 0x100; ++code) {
    const char32_t u = cp437_to_unicode[code];
    EXPECT_GE(u, 0xA0u) << code;
    EXPECT_TRUE(seen.insert(u).second) << code;
    EXPECT_EQ(unicode_to_cp437(u), code);
  }
}

TEST(Cp437Unicode, TypedCharacters) {
  EXPECT_EQ(unicode_to_cp437(U'\u00E7'), 0x87);  // c cedilla
  EXPECT_EQ(unicode_to_cp437(U'\u00FF'), 0x98);  // y diaeresis
  EXPECT_EQ(unicode_to_cp437(U'y'), 'y');
  EXPECT_EQ(unicode_to_cp437(U'\r'), '\r');
  EXPECT_EQ(unicode_to_cp437(U'\u20AC'), std::nullopt);  // euro sign
  EXPECT_EQ(unicode_to_cp437(U'\u4E2D'), std::nullopt);
}

}  // namespace
}  // namespace chooser::console
