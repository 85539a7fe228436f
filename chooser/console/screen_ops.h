// The cells of the screen model with the rows changed since the device was
// last told, rectangles of it and the operations on them: fill, save,
// restore, scroll and the single-line frame with its title. Every write
// marks its rows, so what the device must look at is known without
// comparing screens.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"

namespace console {

struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;  // inclusive
  int right = 0;   // inclusive
  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
};

class Canvas {
 public:
  const Screen& cells() const { return cells_; }
  // The rows written since take_changed.
  RowSet changed() const { return RowSet(changed_); }
  RowSet take_changed() { return RowSet(std::exchange(changed_, 0)); }

  void put(int row, int col, Cell cell) {
    cells_[row][col] = cell;
    mark(row);
  }
  // The cells of a row from a column on, for writing; marks the row.
  Cell* row_from(int row, int col) {
    mark(row);
    return &cells_[row][col];
  }

 private:
  static_assert(screen_rows <= 32, "a row mask of 32 bits holds every row");
  void mark(int row) { changed_ |= std::uint32_t{1} << row; }

  Screen cells_{};
  std::uint32_t changed_ = 0;  // bit n: row n written
};

// The cells of a rectangle, row by row.
using Image = std::vector<Cell>;

void fill_rect(Canvas& canvas, const Rect& rect, Cell cell);
Image save_rect(const Canvas& canvas, const Rect& rect);
// The same into an image kept for it, reusing its storage.
void save_rect(const Canvas& canvas, const Rect& rect, Image& image);
void restore_rect(Canvas& canvas, const Rect& rect, const Image& image);
// Moves every row of the rectangle up by one; the bottom row becomes blank.
void scroll_up(Canvas& canvas, const Rect& rect, Cell blank);
// Draws the border of the rectangle with the title centred in its top side.
void draw_frame(Canvas& canvas, const Rect& rect, Attr attr, std::string_view title);

}  // namespace console
