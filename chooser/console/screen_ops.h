// Rectangles of the screen model and the operations on them: fill, save,
// restore, scroll and the single-line frame with its title.
#pragma once

#include <string_view>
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

// The cells of a rectangle, row by row.
using Image = std::vector<Cell>;

void fill_rect(Screen& screen, const Rect& rect, Cell cell);
Image save_rect(const Screen& screen, const Rect& rect);
void restore_rect(Screen& screen, const Rect& rect, const Image& image);
// Moves every row of the rectangle up by one; the bottom row becomes blank.
void scroll_up(Screen& screen, const Rect& rect, Cell blank);
// Draws the border of the rectangle with the title centred in its top side.
void draw_frame(Screen& screen, const Rect& rect, Attr attr, std::string_view title);

}  // namespace console
