#include "chooser/console/key_map.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace chooser::console {
namespace {

using Kind = DeviceKey::Kind;

void expect_key(std::optional<DeviceKey> key, Kind kind, int code, const char* what) {
  ASSERT_TRUE(key) << what;
  EXPECT_EQ(key->kind, kind) << what;
  EXPECT_EQ(key->code, code) << what;
}

TEST(KeyMap, TypedCharactersInPcTerms) {
  struct Case {
    char32_t typed;
    Kind kind;
    int code;
  };
  const Case cases[] = {
      {U'\r', Kind::character, 0x0D},     {U'\n', Kind::character, 0x0D},
      {0x7F, Kind::character, 0x08},      {0x08, Kind::character, 0x08},
      {U'\t', Kind::character, 0x09},     {0x1B, Kind::character, 0x1B},
      {0x03, Kind::user_break, 0},        {0x04, Kind::end_of_input, 0},
      {0x1A, Kind::character, 0x1A},      {0x13, Kind::character, 0x13},
      {0x10, Kind::character, 0x10},      {U'y', Kind::character, 'y'},
      {U'\u00E7', Kind::character, 0x87}, {U'\u00FF', Kind::character, 0x98},
      {U'\u00C4', Kind::character, 0x8E},
  };
  for (const auto& c : cases) {
    expect_key(key_from_char(c.typed), c.kind, c.code, "typed");
  }
  EXPECT_FALSE(key_from_char(U'\u20AC'));  // not in the code page
}

TEST(KeyMap, KeysWithoutACharacterAsScanCodes) {
  struct Case {
    int curses;
    int scan;
  };
  const Case cases[] = {
      {KEY_UP, 0x48},    {KEY_DOWN, 0x50},  {KEY_LEFT, 0x4B},  {KEY_RIGHT, 0x4D},
      {KEY_HOME, 0x47},  {KEY_END, 0x4F},   {KEY_PPAGE, 0x49}, {KEY_NPAGE, 0x51},
      {KEY_IC, 0x52},    {KEY_DC, 0x53},    {KEY_F(1), 0x3B},  {KEY_F(10), 0x44},
      {KEY_F(11), 0x85}, {KEY_F(12), 0x86}, {KEY_F(13), 0x54}, {KEY_F(25), 0x5E},
  };
  for (const auto& c : cases) {
    expect_key(key_from_curses(c.curses), Kind::extended, c.scan, keyname(c.curses));
  }
  expect_key(key_from_curses(KEY_BACKSPACE), Kind::character, 0x08, "backspace");
  expect_key(key_from_curses(KEY_ENTER), Kind::character, 0x0D, "enter");
  EXPECT_FALSE(key_from_curses(KEY_MOUSE));
}

}  // namespace
}  // namespace chooser::console
