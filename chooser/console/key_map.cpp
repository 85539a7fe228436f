#include "chooser/console/key_map.h"

#include <curses.h>

#include <cstdint>

#include "chooser/console/cp437_unicode.h"

namespace chooser::console {
namespace {

struct ScanCode {
  int curses;
  std::uint8_t scan;
};

// clang-format off
constexpr ScanCode scan_codes[] = {
    {KEY_UP, 0x48},    {KEY_DOWN, 0x50},  {KEY_LEFT, 0x4B},  {KEY_RIGHT, 0x4D},
    {KEY_HOME, 0x47},  {KEY_END, 0x4F},   {KEY_PPAGE, 0x49}, {KEY_NPAGE, 0x51},
    {KEY_IC, 0x52},    {KEY_DC, 0x53},    {KEY_BTAB, 0x0F},
    // The keypad.
    {KEY_A1, 0x47},    {KEY_A3, 0x49},    {KEY_B2, 0x4C},    {KEY_C1, 0x4F},
    {KEY_C3, 0x51},    {KEY_BEG, 0x4C},
    // F1..F12.
    {KEY_F(1), 0x3B},  {KEY_F(2), 0x3C},  {KEY_F(3), 0x3D},  {KEY_F(4), 0x3E},
    {KEY_F(5), 0x3F},  {KEY_F(6), 0x40},  {KEY_F(7), 0x41},  {KEY_F(8), 0x42},
    {KEY_F(9), 0x43},  {KEY_F(10), 0x44}, {KEY_F(11), 0x85}, {KEY_F(12), 0x86},
    // Shift-F1..F12, as terminals send them (F13..F24).
    {KEY_F(13), 0x54}, {KEY_F(14), 0x55}, {KEY_F(15), 0x56}, {KEY_F(16), 0x57},
    {KEY_F(17), 0x58}, {KEY_F(18), 0x59}, {KEY_F(19), 0x5A}, {KEY_F(20), 0x5B},
    {KEY_F(21), 0x5C}, {KEY_F(22), 0x5D}, {KEY_F(23), 0x87}, {KEY_F(24), 0x88},
    // Ctrl-F1..F12 (F25..F36).
    {KEY_F(25), 0x5E}, {KEY_F(26), 0x5F}, {KEY_F(27), 0x60}, {KEY_F(28), 0x61},
    {KEY_F(29), 0x62}, {KEY_F(30), 0x63}, {KEY_F(31), 0x64}, {KEY_F(32), 0x65},
    {KEY_F(33), 0x66}, {KEY_F(34), 0x67}, {KEY_F(35), 0x89}, {KEY_F(36), 0x8A},
};
// clang-format on
static_assert(
    [] {
      for (const auto& entry : scan_codes) {
        if (entry.curses < KEY_MIN || entry.curses > KEY_MAX) return false;
      }
      return true;
    }(),
    "every key of the table is a curses key code");

constexpr DeviceKey character(std::uint8_t code) {
  return {DeviceKey::Kind::character, code};
}

}  // namespace

std::optional<DeviceKey> key_from_char(char32_t ch) {
  switch (ch) {
    case 0x7F:  // the Backspace key of most terminals
    case 0x08:
      return character(0x08);
    case 0x0A:  // Ctrl-J, and Enter on a terminal that sends a line feed
      return character(0x0D);
    case 0x03:
      return DeviceKey{DeviceKey::Kind::user_break, 0};
    case 0x04:
      return DeviceKey{DeviceKey::Kind::end_of_input, 0};
    default:
      break;
  }
  const auto code = unicode_to_cp437(ch);
  if (!code) return std::nullopt;
  return character(*code);
}

std::optional<DeviceKey> key_from_curses(int code) {
  if (code == KEY_BACKSPACE) return character(0x08);
  if (code == KEY_ENTER) return character(0x0D);
  if (code < KEY_MIN || code > KEY_MAX) return std::nullopt;  // not a key code at all
  for (const auto& entry : scan_codes) {
    if (entry.curses == code) return DeviceKey{DeviceKey::Kind::extended, entry.scan};
  }
  return std::nullopt;
}

}  // namespace chooser::console
