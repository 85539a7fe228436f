// Reading text and attributes back from a screen in tests.
#pragma once

#include <string>
#include <vector>

#include "chooser/console/console.h"

namespace chooser::screens::testing {

// The characters of a rectangle, one string per row, trailing blanks
// removed.
inline std::vector<std::string> area_rows(const console::Screen& screen, int top, int left,
                                          int height, int width) {
  std::vector<std::string> rows;
  for (int r = top; r < top + height; ++r) {
    std::string text;
    for (int c = left; c < left + width; ++c) text += static_cast<char>(screen[r][c].ch);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

// The text areas of the consultation screen.
inline std::vector<std::string> questions_area(const console::Screen& screen) {
  return area_rows(screen, 8, 3, 5, 74);
}
inline std::vector<std::string> explanations_area(const console::Screen& screen) {
  return area_rows(screen, 15, 3, 8, 74);
}
inline std::string prompt_line(const console::Screen& screen) {
  return area_rows(screen, 5, 1, 1, 78)[0];
}

}  // namespace chooser::screens::testing
