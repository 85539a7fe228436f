#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

#include "chooser/console/console.h"

namespace chooser::console {
namespace {

std::string ch(int code) {
  return std::string(1, static_cast<char>(code));
}

TEST(CharToText, OneCharacterAndNulAsEmpty) {
  EXPECT_EQ(char_to_text('y'), "y");
  EXPECT_EQ(char_to_text('\x87'), "\x87");
  EXPECT_EQ(char_to_text('\0'), "");
}

TEST(ToUpper, WholeTableOfTheCodePage) {
  const std::pair<int, int> table[] = {
      {0x81, 0x9A}, {0x82, 'E'},  {0x83, 'A'},  {0x84, 0x8E}, {0x85, 'A'},  {0x86, 0x8F},
      {0x87, 'C'},  {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},  {0x8B, 'I'},  {0x8C, 'I'},
      {0x8D, 'I'},  {0x91, 0x92}, {0x93, 'O'},  {0x94, 0x99}, {0x95, 'O'},  {0x96, 'U'},
      {0x97, 'U'},  {0x98, 'Y'},  {0x9B, 0x9D}, {0x9F, 0x9E}, {0xA0, 'A'},  {0xA1, 'I'},
      {0xA2, 'O'},  {0xA3, 'U'},  {0xA4, 0xA5}, {0xA6, 0xA7}, {0xA9, 0xAA},
  };
  for (const auto& [from, to] : table) {
    EXPECT_EQ(to_upper(ch(from)), ch(to)) << std::hex << from;
  }
  // Everything outside a..z and the table is copied unchanged.
  int converted = 0;
  for (int code = 0; code < 256; ++code) {
    if (to_upper(ch(code)) != ch(code)) ++converted;
  }
  EXPECT_EQ(converted, 26 + static_cast<int>(std::size(table)));
}

TEST(ToUpper, AnswerKeysOfTheChooser) {
  EXPECT_EQ(to_upper("y"), "Y");
  EXPECT_EQ(to_upper("\x98"), "Y");
  EXPECT_EQ(to_upper("c"), "C");
  EXPECT_EQ(to_upper("\x87"), "C");
  // Only the plain letters give M, R and N.
  for (int code = 0; code < 256; ++code) {
    const std::string upper = to_upper(ch(code));
    if (upper == "M") {
      EXPECT_TRUE(code == 'm' || code == 'M') << code;
    }
    if (upper == "R") {
      EXPECT_TRUE(code == 'r' || code == 'R') << code;
    }
    if (upper == "N") {
      EXPECT_TRUE(code == 'n' || code == 'N') << code;
    }
  }
  EXPECT_EQ(to_upper("Yes, no \x81"), "YES, NO \x9A");
  EXPECT_EQ(to_upper(""), "");
}

TEST(SameTextIgnoringCase, Cases) {
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"Kriging", "KRIGING", true}, {"kriging", "krigin", false}, {"", "", true},
      {"\x84", "\x8E", true},   // a umlaut
      {"\x81", "\x9A", true},   // u umlaut
      {"\xA4", "\xA5", true},   // n tilde
      {"\x82", "E", false},     // e acute has no capital partner in the code page
      {"\x9B", "\x9D", false},  // cent and yen are no case pair
      {"a b", "A B", true},         {"a\0b"s, "A\0C"s, false},    {"a\0b"s, "A\0B"s, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(same_text_ignoring_case(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(same_text_ignoring_case(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace chooser::console
