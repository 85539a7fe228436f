#include "chooser/console/final_text.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "chooser/console/cp437_fallback.h"
#include "chooser/console/cp437_unicode.h"
#include "chooser/console/terminal_size.h"

namespace chooser::console {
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

std::string locale_bytes(char32_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state);
  if (length == static_cast<std::size_t>(-1)) return {};
  return {bytes, length};
}

Glyphs glyphs_for(const std::function<std::string(char32_t)>& encode) {
  Glyphs glyphs;
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    glyphs[code] = encode(cp437_to_unicode[code]);
    if (glyphs[code].empty()) glyphs[code] = std::string(1, plain_text(cp437_fallback[code]));
  }
  return glyphs;
}

std::string final_text(const Screen& screen, const Glyphs& glyphs, int width) {
  const int cols = std::clamp(width, 0, screen_cols);
  int last_row = -1;
  for (int row = 0; row < screen_rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      if (!blank(screen[row][col])) last_row = row;
    }
  }
  std::string text;
  for (int row = 0; row <= last_row; ++row) {
    int end = cols;
    while (end > 0 && blank(screen[row][end - 1])) --end;
    for (int col = 0; col < end; ++col) {
      const Cell& cell = screen[row][col];
      text += blank(cell) ? std::string(" ") : glyphs[cell.ch];
    }
    text.push_back('\n');
  }
  return text;
}

std::string final_text_for_terminal(const Screen& screen) {
  const auto size = current_size();
  return final_text(screen, glyphs_for(locale_bytes), size ? size->cols : screen_cols);
}

}  // namespace chooser::console
