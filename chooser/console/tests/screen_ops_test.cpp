// Kept images and filled rows on the canvas: a save into a kept image copies
// only the rows written since it last held them, so the cases here write in
// every way the canvas can be written between two saves and check that the
// image then puts back exactly what the canvas held at the second save.
#include "chooser/console/screen_ops.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace chooser::console {
namespace {

// Every cell different from its neighbours, so that a row or column copied
// from the wrong place shows.
Canvas patterned() {
  Canvas canvas;
  for (int row = 0; row < screen_rows; ++row) {
    for (int col = 0; col < screen_cols; ++col) {
      canvas.put(
          row, col,
          Cell{static_cast<std::uint8_t>('!' + (row * 7 + col) % 90), static_cast<Attr>(row + 1)});
    }
  }
  return canvas;
}

struct Between {
  std::string what;
  std::function<void(Canvas&)> write;
};

const Rect partial{3, 10, 9, 40};
const Rect full_width{5, 0, 12, screen_cols - 1};

std::vector<Between> writes_between_saves() {
  return {
      {"nothing", [](Canvas&) {}},
      {"one cell inside",
       [](Canvas& c) {
         c.put(6, 20, Cell{'#', 0x4E});
       }},
      {"the corners",
       [](Canvas& c) {
         for (const Rect& r : {partial, full_width}) {
           c.put(r.top, r.left, Cell{'a', 1});
           c.put(r.bottom, r.right, Cell{'b', 2});
         }
       }},
      {"a row of the rectangle, outside its columns",
       [](Canvas& c) {
         c.put(7, 60, Cell{'$', 0x1F});
       }},
      {"rows above and below only",
       [](Canvas& c) {
         c.put(0, 20, Cell{'^', 3});
         c.put(24, 20, Cell{'v', 3});
       }},
      {"a fill across the edge",
       [](Canvas& c) {
         fill_rect(c, Rect{8, 30, 14, 70}, Cell{'%', 0x2A});
       }},
      {"a scroll",
       [](Canvas& c) {
         scroll_up(c, Rect{2, 0, 10, 50}, Cell{' ', 0x07});
       }},
      {"a frame",
       [](Canvas& c) {
         draw_frame(c, Rect{4, 15, 11, 35}, 0x0F, "title");
       }},
      {"another image put back over it",
       [](Canvas& c) {
         Image other;
         save_rect(c, Rect{0, 0, 24, 30}, other);
         fill_rect(c, Rect{0, 0, 24, 79}, Cell{'.', 0x07});
         restore_rect(c, Rect{0, 0, 24, 30}, other);
       }},
  };
}

TEST(KeptImage, ASecondSaveHoldsTheCanvasAsItIsThen) {
  for (const Rect& rect : {partial, full_width}) {
    for (const Between& between : writes_between_saves()) {
      Canvas canvas = patterned();
      Image image;
      save_rect(canvas, rect, image);
      between.write(canvas);
      save_rect(canvas, rect, image);
      const Screen expected = canvas.cells();

      fill_rect(canvas, rect, Cell{'Z', 0x70});
      restore_rect(canvas, rect, image);
      EXPECT_EQ(canvas.cells(), expected) << between.what << ", rect from column " << rect.left;
    }
  }
}

TEST(KeptImage, PutBackTwiceAfterWritesHoldsTheLaterCells) {
  // Restoring makes the image match the canvas; writes after that are taken
  // by the next save, and only those.
  Canvas canvas = patterned();
  Image image;
  save_rect(canvas, partial, image);
  restore_rect(canvas, partial, image);
  canvas.put(5, 12, Cell{'@', 0x5B});
  save_rect(canvas, partial, image);
  const Screen expected = canvas.cells();
  fill_rect(canvas, partial, Cell{'Z', 0x70});
  restore_rect(canvas, partial, image);
  EXPECT_EQ(canvas.cells(), expected);
}

TEST(KeptImage, StorageKeptFromAnotherRectangleIsRefilled) {
  // Storage handed on from one rectangle to another, larger or smaller, and
  // a rectangle of the same place whose image came from an earlier canvas
  // moment.
  const std::vector<std::pair<Rect, Rect>> handovers = {
      {partial, full_width}, {full_width, partial}, {Rect{0, 0, 0, 0}, Rect{0, 0, 24, 79}}};
  for (const auto& [from, to] : handovers) {
    Canvas canvas = patterned();
    Image image;
    save_rect(canvas, from, image);
    fill_rect(canvas, Rect{0, 0, 24, 79}, Cell{'+', 0x31});
    canvas.put(to.top, to.left, Cell{'1', 0x32});
    save_rect(canvas, to, image);
    const Screen expected = canvas.cells();
    fill_rect(canvas, to, Cell{'Z', 0x70});
    restore_rect(canvas, to, image);
    EXPECT_EQ(canvas.cells(), expected) << "to a rectangle from column " << to.left;
  }
}

TEST(KeptImage, AnImageOfAnotherRectangleIsRefused) {
  Canvas canvas;
  Image image;
  EXPECT_THROW(restore_rect(canvas, partial, image), std::out_of_range);
  save_rect(canvas, partial, image);
  EXPECT_THROW(restore_rect(canvas, Rect{3, 10, 9, 41}, image), std::out_of_range);
  EXPECT_THROW(restore_rect(canvas, Rect{4, 11, 10, 41}, image), std::out_of_range);
}

TEST(FillCells, SetsExactlyTheCountGiven) {
  for (const std::size_t count : {0, 1, 2, 3, 7, 8, 9, 64, 79, 80}) {
    std::vector<Cell> cells(82, Cell{'.', 0x01});
    fill_cells(cells.data() + 1, count, Cell{'x', 0x70});
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const bool inside = i >= 1 && i < 1 + count;
      EXPECT_EQ(cells[i], inside ? (Cell{'x', 0x70}) : (Cell{'.', 0x01}))
          << "count " << count << ", cell " << i;
    }
  }
}

}  // namespace
}  // namespace chooser::console
