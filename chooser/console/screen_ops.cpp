#include "console/screen_ops.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace console {
namespace {

constexpr std::uint8_t box_top_left = 0xDA;
constexpr std::uint8_t box_top_right = 0xBF;
constexpr std::uint8_t box_bottom_left = 0xC0;
constexpr std::uint8_t box_bottom_right = 0xD9;
constexpr std::uint8_t box_horizontal = 0xC4;
constexpr std::uint8_t box_vertical = 0xB3;

}  // namespace

void fill_rect(Canvas& canvas, const Rect& rect, Cell cell) {
  // One row made once, then copied into each row of the rectangle.
  std::array<Cell, screen_cols> row_cells;
  row_cells.fill(cell);
  const auto width = static_cast<std::size_t>(rect.width());
  for (int row = rect.top; row <= rect.bottom; ++row) {
    std::copy_n(row_cells.begin(), width, canvas.row_from(row, rect.left));
  }
}

Image save_rect(const Canvas& canvas, const Rect& rect) {
  Image image;
  save_rect(canvas, rect, image);
  return image;
}

void save_rect(const Canvas& canvas, const Rect& rect, Image& image) {
  const auto width = static_cast<std::size_t>(rect.width());
  image.resize(width * static_cast<std::size_t>(rect.height()));
  auto to = image.begin();
  for (int row = rect.top; row <= rect.bottom; ++row) {
    const auto& cells = canvas.cells()[row];
    to = std::copy_n(cells.begin() + rect.left, width, to);
  }
}

void restore_rect(Canvas& canvas, const Rect& rect, const Image& image) {
  const auto width = static_cast<std::size_t>(rect.width());
  if (image.size() != width * static_cast<std::size_t>(rect.height())) {
    throw std::out_of_range("restore_rect: the image is not of the rectangle");
  }
  auto from = image.begin();
  for (int row = rect.top; row <= rect.bottom; ++row) {
    std::copy_n(from, width, canvas.row_from(row, rect.left));
    from += static_cast<std::ptrdiff_t>(width);
  }
}

void scroll_up(Canvas& canvas, const Rect& rect, Cell blank) {
  for (int row = rect.top; row < rect.bottom; ++row) {
    const auto& below = canvas.cells()[row + 1];
    std::copy(below.begin() + rect.left, below.begin() + rect.right + 1,
              canvas.row_from(row, rect.left));
  }
  std::fill_n(canvas.row_from(rect.bottom, rect.left), rect.width(), blank);
}

void draw_frame(Canvas& canvas, const Rect& rect, Attr attr, std::string_view title) {
  const int width = rect.width();
  const auto put = [&](int row, int col, std::uint8_t ch) { canvas.put(row, col, Cell{ch, attr}); };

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
