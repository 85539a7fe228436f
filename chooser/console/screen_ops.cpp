#include "console/screen_ops.h"

#include <cstddef>
#include <cstdint>

namespace console {
namespace {

constexpr std::uint8_t box_top_left = 0xDA;
constexpr std::uint8_t box_top_right = 0xBF;
constexpr std::uint8_t box_bottom_left = 0xC0;
constexpr std::uint8_t box_bottom_right = 0xD9;
constexpr std::uint8_t box_horizontal = 0xC4;
constexpr std::uint8_t box_vertical = 0xB3;

}  // namespace

void fill_rect(Screen& screen, const Rect& rect, Cell cell) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) screen[row][col] = cell;
  }
}

Image save_rect(const Screen& screen, const Rect& rect) {
  Image image;
  image.reserve(static_cast<std::size_t>(rect.height()) * static_cast<std::size_t>(rect.width()));
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) image.push_back(screen[row][col]);
  }
  return image;
}

void restore_rect(Screen& screen, const Rect& rect, const Image& image) {
  std::size_t i = 0;
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) screen[row][col] = image.at(i++);
  }
}

void scroll_up(Screen& screen, const Rect& rect, Cell blank) {
  for (int row = rect.top; row < rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) screen[row][col] = screen[row + 1][col];
  }
  for (int col = rect.left; col <= rect.right; ++col) screen[rect.bottom][col] = blank;
}

void draw_frame(Screen& screen, const Rect& rect, Attr attr, std::string_view title) {
  const int width = rect.width();
  const auto put = [&](int row, int col, std::uint8_t ch) { screen[row][col] = Cell{ch, attr}; };

  // Top border: corner, (width - 2 - length) / 2 lines, the title, lines to
  // the other corner. The title is cut so that at least one line remains.
  if (title.size() > static_cast<std::size_t>(width - 3)) title = title.substr(0, width - 3);
  const int length = static_cast<int>(title.size());
  const int lead = (width - 2 - length) / 2;
  int col = rect.left;
  put(rect.top, col++, box_top_left);
  for (int i = 0; i < lead; ++i) put(rect.top, col++, box_horizontal);
  for (char ch : title) put(rect.top, col++, static_cast<std::uint8_t>(ch));
  while (col < rect.right) put(rect.top, col++, box_horizontal);
  put(rect.top, rect.right, box_top_right);

  for (int row = rect.top + 1; row < rect.bottom; ++row) {
    put(row, rect.left, box_vertical);
    put(row, rect.right, box_vertical);
  }

  put(rect.bottom, rect.left, box_bottom_left);
  for (col = rect.left + 1; col < rect.right; ++col) put(rect.bottom, col, box_horizontal);
  put(rect.bottom, rect.right, box_bottom_right);
}

}  // namespace console
