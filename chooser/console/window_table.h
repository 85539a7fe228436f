// The windows of the console and the table of 30 places that holds them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "chooser/console/screen_ops.h"

namespace chooser::console {

struct Window {
  int number = 0;
  Attr screen_attr = 0x07;
  Attr frame_attr = 0;  // 0: no frame
  Rect outer;
  int cursor_row = 0;  // relative to the text area
  int cursor_col = 0;
  int previous = 0;  // number of the window current when this one was made
  Image under_image;
  std::optional<Image> own_image;  // none until first saved
  std::uint64_t made = 0;          // order of making: the newest is the highest

  bool framed() const { return frame_attr != 0; }
  Rect text_area() const {
    if (!framed()) return outer;
    return Rect{outer.top + 1, outer.left + 1, outer.bottom - 1, outer.right - 1};
  }
  Cell blank() const { return Cell{' ', screen_attr}; }
};

// Numbers of the console's own windows; the program's are 1 to 127.
inline constexpr int base_window_number = 0;
inline constexpr int bottom_line_window_number = 128;
inline constexpr int first_window_number = 1;
inline constexpr int last_window_number = 127;

class WindowTable {
 public:
  static constexpr int places = 30;
  static constexpr int base_place = 0;
  static constexpr int bottom_line_place = 1;

  WindowTable();

  Window& at(int place) { return *places_[place]; }
  const Window& at(int place) const { return *places_[place]; }

  // The place of the newest window of the number, if any.
  std::optional<int> find_newest(int number) const;
  // A free place, if any.
  std::optional<int> free_place() const;
  // Puts the window in the place, marking it as the newest.
  void put(int place, Window window);
  // Frees the place; the storage of the window's images is kept for the
  // images of windows made later.
  void release(int place);
  // The storage of an image no longer in use, to be filled again; empty
  // when there is none.
  Image take_spare_image();

 private:
  std::array<std::optional<Window>, places> places_;
  std::vector<Image> spare_images_;
  std::uint64_t next_made_ = 0;
};

}  // namespace chooser::console
