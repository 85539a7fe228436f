// The cells of the screen model with the rows changed since the device was
// last told, rectangles of it and the operations on them: fill, save,
// restore, scroll and the single-line frame with its title. Every write
// marks its rows, so what the device must look at is known without
// comparing screens, and when each row was last written, so that a kept
// image whose rows were not written since needs no copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "chooser/console/console.h"

namespace chooser::console {

struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;  // inclusive
  int right = 0;   // inclusive
  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
  bool operator==(const Rect&) const = default;
};

using Row = Screen::value_type;

class Canvas {
 public:
  const Screen& cells() const { return cells_; }
  // The rows written since take_changed.
  RowSet changed() const { return RowSet(changed_); }
  RowSet take_changed() { return RowSet(std::exchange(changed_, 0)); }
  // A moment of the canvas, to compare later writes with: a row written
  // after it is written at a later moment.
  std::uint64_t now() const {
    settle();
    return clock_;
  }
  // Whether the row was written after the moment.
  bool written_since(int row, std::uint64_t moment) const {
    settle();
    return written_[static_cast<std::size_t>(row)] > moment;
  }

  void put(int row, int col, Cell cell) {
    cells_[row][col] = cell;
    mark(std::uint32_t{1} << row);
  }
  // The cells of a row from a column on, for writing; marks the row.
  Cell* row_from(int row, int col) {
    mark(std::uint32_t{1} << row);
    return &cells_[row][col];
  }
  // The whole rows from top to bottom, which lie one after the other, for
  // writing; marks them.
  Row* rows_from(int top, int bottom) {
    mark(((std::uint32_t{1} << (bottom - top + 1)) - 1) << top);
    return &cells_[top];
  }

 private:
  static_assert(screen_rows <= 31, "a row mask of 32 bits holds every row and one more");
  // A write only sets the bits of its rows; the moments are wanted only
  // when an image is saved or put back, and are settled then.
  void mark(std::uint32_t rows) {
    changed_ |= rows;
    unsettled_ |= rows;
  }
  // Gives the rows written since the last moment was asked for a new one.
  void settle() const {
    if (unsettled_ != 0) settle_rows();
  }
  void settle_rows() const;

  Screen cells_{};
  std::uint32_t changed_ = 0;  // bit n: row n written
  // The moments, settled on demand from the rows written meanwhile.
  mutable std::uint32_t unsettled_ = 0;
  mutable std::uint64_t clock_ = 0;
  mutable std::array<std::uint64_t, screen_rows> written_{};  // the moment of each row's last write
};

// The cells of a rectangle, row by row. They are kept as their bytes, so
// that storage kept for another image is refilled by copying alone, never
// cleared cell by cell first. Once saved or restored, the image knows the
// moment at which its cells were the canvas's: the rows of the rectangle
// written after that moment are the only ones a new save must copy.
struct Image {
  Rect rect;
  std::vector<std::byte> bytes;
  std::optional<std::uint64_t> matched_at;
};

// Sets count cells from `to` on to the cell: one is set, then what is set
// so far is copied on, doubling each time, so that a row takes a few copies
// instead of a step per cell.
void fill_cells(Cell* to, std::size_t count, Cell cell);
void fill_rect(Canvas& canvas, const Rect& rect, Cell cell);
// Saves the cells of the rectangle into the image, reusing its storage and
// copying only the rows written since it last held them.
void save_rect(const Canvas& canvas, const Rect& rect, Image& image);
// Puts the image back (every row of it, all marked as written); it must be
// of the rectangle.
void restore_rect(Canvas& canvas, const Rect& rect, Image& image);
// Moves every row of the rectangle up by one; the bottom row becomes blank.
void scroll_up(Canvas& canvas, const Rect& rect, Cell blank);
// Draws the border of the rectangle with the title centred in its top side.
void draw_frame(Canvas& canvas, const Rect& rect, Attr attr, std::string_view title);

}  // namespace chooser::console
