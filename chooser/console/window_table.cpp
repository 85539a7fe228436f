#include "chooser/console/window_table.h"

#include <utility>

namespace chooser::console {

WindowTable::WindowTable() {
  Window base;
  base.number = base_window_number;
  base.outer = Rect{0, 0, screen_rows - 1, screen_cols - 1};
  put(base_place, std::move(base));

  // Kept for the console's own messages on the bottom row.
  Window bottom;
  bottom.number = bottom_line_window_number;
  bottom.outer = Rect{screen_rows - 1, 0, screen_rows - 1, screen_cols - 1};
  put(bottom_line_place, std::move(bottom));
}

std::optional<int> WindowTable::find_newest(int number) const {
  std::optional<int> found;
  const Window* newest = nullptr;
  int place = 0;
  for (const std::optional<Window>& window : places_) {
    if (window && window->number == number && (!newest || window->made > newest->made)) {
      found = place;
      newest = &*window;
    }
    ++place;
  }
  return found;
}

std::optional<int> WindowTable::free_place() const {
  int place = 0;
  for (const std::optional<Window>& window : places_) {
    if (!window) return place;
    ++place;
  }
  return std::nullopt;
}

void WindowTable::put(int place, Window window) {
  window.made = next_made_++;
  places_[place] = std::move(window);
}

void WindowTable::release(int place) {
  Window& w = at(place);
  spare_images_.push_back(std::move(w.under_image));
  if (w.own_image) spare_images_.push_back(std::move(*w.own_image));
  places_[place].reset();
}

Image WindowTable::take_spare_image() {
  if (spare_images_.empty()) return {};
  Image image = std::move(spare_images_.back());
  spare_images_.pop_back();
  return image;
}

}  // namespace chooser::console
