#include "chooser/console/screen_ops.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace chooser::console {
namespace {

constexpr std::uint8_t box_top_left = 0xDA;
constexpr std::uint8_t box_top_right = 0xBF;
constexpr std::uint8_t box_bottom_left = 0xC0;
constexpr std::uint8_t box_bottom_right = 0xD9;
constexpr std::uint8_t box_horizontal = 0xC4;
constexpr std::uint8_t box_vertical = 0xB3;

constexpr std::size_t row_bytes = sizeof(Row);
static_assert(row_bytes == screen_cols * sizeof(Cell), "a row is its cells alone");
static_assert(sizeof(Screen) == screen_rows * row_bytes, "the rows lie one after the other");
static_assert(std::is_trivially_copyable_v<Cell>, "cells are copied as their bytes");

// The bytes of the cells of one row of a rectangle.
std::size_t rect_row_bytes(const Rect& rect) {
  return static_cast<std::size_t>(rect.width()) * sizeof(Cell);
}

}  // namespace

void Canvas::settle_rows() const {
  ++clock_;
  for (std::uint32_t rows = std::exchange(unsettled_, 0); rows != 0; rows &= rows - 1) {
    written_[static_cast<std::size_t>(std::countr_zero(rows))] = clock_;
  }
}

void fill_cells(Cell* to, std::size_t count, Cell cell) {
  if (count == 0) return;
  *to = cell;
  for (std::size_t done = 1; done < count;) {
    const std::size_t more = std::min(done, count - done);
    std::memcpy(to + done, to, more * sizeof(Cell));
    done += more;
  }
}

void fill_rect(Canvas& canvas, const Rect& rect, Cell cell) {
  // The first row filled, then copied into each other row of the rectangle.
  const std::size_t width = rect_row_bytes(rect);
  Cell* first = canvas.row_from(rect.top, rect.left);
  fill_cells(first, static_cast<std::size_t>(rect.width()), cell);
  for (int row = rect.top + 1; row <= rect.bottom; ++row) {
    std::memcpy(canvas.row_from(row, rect.left), first, width);
  }
}

void save_rect(const Canvas& canvas, const Rect& rect, Image& image) {
  const std::size_t width = rect_row_bytes(rect);
  const bool held = image.matched_at && image.rect == rect;
  if (held && *image.matched_at == canvas.now()) return;  // nothing written since
  if (!held) {
    // Room for the largest image once, so that kept storage never grows.
    image.bytes.reserve(sizeof(Screen));
    image.bytes.resize(width * static_cast<std::size_t>(rect.height()));
    image.rect = rect;
    if (rect.width() == screen_cols) {
      std::memcpy(image.bytes.data(), &canvas.cells()[rect.top], image.bytes.size());
      image.matched_at = canvas.now();
      return;
    }
  }
  std::byte* to = image.bytes.data();
  for (int row = rect.top; row <= rect.bottom; ++row, to += width) {
    if (!held || canvas.written_since(row, *image.matched_at)) {
      std::memcpy(to, &canvas.cells()[row][rect.left], width);
    }
  }
  image.matched_at = canvas.now();
}

void restore_rect(Canvas& canvas, const Rect& rect, Image& image) {
  const std::size_t width = rect_row_bytes(rect);
  if (image.rect != rect || image.bytes.size() != width * static_cast<std::size_t>(rect.height())) {
    throw std::out_of_range("restore_rect: the image is not of the rectangle");
  }
  if (rect.width() == screen_cols) {
    std::memcpy(canvas.rows_from(rect.top, rect.bottom), image.bytes.data(), image.bytes.size());
  } else {
    const std::byte* from = image.bytes.data();
    for (int row = rect.top; row <= rect.bottom; ++row, from += width) {
      std::memcpy(canvas.row_from(row, rect.left), from, width);
    }
  }
  image.matched_at = canvas.now();
}

void scroll_up(Canvas& canvas, const Rect& rect, Cell blank) {
  const std::size_t width = rect_row_bytes(rect);
  for (int row = rect.top; row < rect.bottom; ++row) {
    const Cell* below = &canvas.cells()[row + 1][rect.left];
    std::memcpy(canvas.row_from(row, rect.left), below, width);
  }
  fill_cells(canvas.row_from(rect.bottom, rect.left), static_cast<std::size_t>(rect.width()),
             blank);
}

void draw_frame(Canvas& canvas, const Rect& rect, Attr attr, std::string_view title) {
  const int width = rect.width();
  const auto cell = [attr](std::uint8_t ch) { return Cell{ch, attr}; };

  // Top border: corner, (width - 2 - length) / 2 lines, the title, lines to
  // the other corner. The title is cut so that at least one line remains.
  if (title.size() > static_cast<std::size_t>(width - 3)) title = title.substr(0, width - 3);
  const int lead = (width - 2 - static_cast<int>(title.size())) / 2;
  Cell* top = canvas.row_from(rect.top, rect.left);
  top[0] = cell(box_top_left);
  fill_cells(top + 1, static_cast<std::size_t>(width - 2), cell(box_horizontal));
  Cell* at = top + 1 + lead;
  for (const char ch : title) *at++ = cell(static_cast<std::uint8_t>(ch));
  top[width - 1] = cell(box_top_right);

  for (int row = rect.top + 1; row < rect.bottom; ++row) {
    Cell* side = canvas.row_from(row, rect.left);
    side[0] = cell(box_vertical);
    side[width - 1] = cell(box_vertical);
  }

  Cell* bottom = canvas.row_from(rect.bottom, rect.left);
  bottom[0] = cell(box_bottom_left);
  fill_cells(bottom + 1, static_cast<std::size_t>(width - 2), cell(box_horizontal));
  bottom[width - 1] = cell(box_bottom_right);
}

}  // namespace chooser::console
