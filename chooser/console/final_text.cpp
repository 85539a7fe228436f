#include "console/final_text.h"

#include "console/cp437_unicode.h"

namespace console {
namespace {

bool blank(const Cell& cell) {
  return cell.ch == ' ' || cell.ch == 0x00 || cell.ch == 0xFF;
}

}  // namespace

std::string utf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
  return out;
}

std::string final_text(const Screen& screen) {
  int last_row = -1;
  for (int row = 0; row < screen_rows; ++row) {
    for (const Cell& cell : screen[row]) {
      if (!blank(cell)) last_row = row;
    }
  }
  std::string text;
  for (int row = 0; row <= last_row; ++row) {
    int end = screen_cols;
    while (end > 0 && blank(screen[row][end - 1])) --end;
    for (int col = 0; col < end; ++col) {
      text += utf8(blank(screen[row][col]) ? U' ' : cp437_to_unicode[screen[row][col].ch]);
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace console
