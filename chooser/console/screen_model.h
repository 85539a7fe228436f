// The screen model of a console: the cells, the window table with the
// current window, and the cursor. Writing here only changes the model; the
// presenter tells the device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chooser/console/console.h"
#include "chooser/console/screen_ops.h"
#include "chooser/console/window_table.h"

namespace chooser::console {

struct ScreenModel {
  Canvas canvas;
  WindowTable windows;
  int current = WindowTable::base_place;
  bool cursor_visible = false;  // shown while the program waits for a key

  Window& window() { return windows.at(current); }
  const Window& window() const { return windows.at(current); }
  // The cursor of the current window, on the screen.
  int cursor_row() const { return window().text_area().top + window().cursor_row; }
  int cursor_col() const { return window().text_area().left + window().cursor_col; }

  // Writes one character at the cursor of the current window (newline,
  // tab, wrap and scroll); true when the text area scrolled.
  bool put_char(std::uint8_t ch) { return put_char(window(), ch); }
  // The same for the current window as found by the caller.
  bool put_char(Window& w, std::uint8_t ch);
  // Writes the characters of the text that fit the cursor's row and are
  // neither newline, return nor tab in one go, as put_char would one by one;
  // at least the first character. Returns how many it took.
  std::size_t put_run(Window& w, std::string_view text);
  // Keeps the current window's cells, to be put back when it is raised.
  void save_own_image();
  // Makes the window at the place current and puts back its cells.
  void bring_to_top(int place);
};

}  // namespace chooser::console
