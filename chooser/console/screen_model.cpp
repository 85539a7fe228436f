// Writing text into the current window: newline, tab, wrap and scroll; and
// the images kept when windows are switched.
#include "chooser/console/screen_model.h"

#include <algorithm>
#include <cstring>

namespace chooser::console {
namespace {

constexpr std::uint8_t char_newline = 0x0A;
constexpr std::uint8_t char_return = 0x0D;
constexpr std::uint8_t char_tab = 0x09;
constexpr int tab_width = 8;

// Clears the rest of the line and moves to the start of the next one,
// scrolling on the last line. True when the text area scrolled.
bool newline(Canvas& canvas, Window& w) {
  const Rect area = w.text_area();
  if (w.cursor_col < area.width()) {
    fill_cells(canvas.row_from(area.top + w.cursor_row, area.left + w.cursor_col),
               static_cast<std::size_t>(area.width() - w.cursor_col), w.blank());
  }
  w.cursor_col = 0;
  if (w.cursor_row + 1 < area.height()) {
    ++w.cursor_row;
    return false;
  }
  scroll_up(canvas, area, w.blank());
  return true;
}

bool place(Canvas& canvas, Window& w, std::uint8_t ch) {
  const Rect area = w.text_area();
  canvas.put(area.top + w.cursor_row, area.left + w.cursor_col, Cell{ch, w.screen_attr});
  if (++w.cursor_col < area.width()) return false;
  return newline(canvas, w);
}

}  // namespace

bool ScreenModel::put_char(Window& w, std::uint8_t ch) {
  switch (ch) {
    case char_return:
      return false;
    case char_newline:
      return newline(canvas, w);
    case char_tab: {
      bool scrolled = false;
      do {
        scrolled = place(canvas, w, ' ') || scrolled;
      } while (w.cursor_col % tab_width != 0);
      return scrolled;
    }
    default:
      return place(canvas, w, ch);
  }
}

std::size_t ScreenModel::put_run(Window& w, std::string_view text) {
  const Rect area = w.text_area();
  const auto room = static_cast<std::size_t>(std::max(area.width() - w.cursor_col, 0));
  std::size_t count = std::min(text.size(), room);
  for (const char stop : {'\r', '\n', '\t'}) {
    if (const void* at = std::memchr(text.data(), stop, count)) {
      count = static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
    }
  }
  if (count == 0) {
    put_char(w, static_cast<std::uint8_t>(text.front()));
    return 1;
  }
  Cell* to = canvas.row_from(area.top + w.cursor_row, area.left + w.cursor_col);
  for (const char ch : text.substr(0, count))
    *to++ = Cell{static_cast<std::uint8_t>(ch), w.screen_attr};
  w.cursor_col += static_cast<int>(count);
  if (w.cursor_col >= area.width()) newline(canvas, w);
  return count;
}

void ScreenModel::save_own_image() {
  Window& w = window();
  if (!w.own_image) w.own_image.emplace(windows.take_spare_image());
  save_rect(canvas, w.outer, *w.own_image);
}

void ScreenModel::bring_to_top(int place) {
  current = place;
  Window& w = window();
  if (w.own_image) restore_rect(canvas, w.outer, *w.own_image);
}

}  // namespace chooser::console
