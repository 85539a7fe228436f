#include "chooser/screens/consultation_screen.h"

#include <array>

#include "chooser/screens/screen_windows.h"

namespace chooser::screens {
namespace {

struct ScreenWindow {
  int number;
  int row;
  int col;
  int height;
  int width;
  std::string_view title;
  console::Attr colour_screen;
  console::Attr colour_frame;
  console::Attr mono_screen;
  console::Attr mono_frame;
};

// The four windows in the order in which they are made.
constexpr std::array<ScreenWindow, 4> windows{{
    {frame_window, 0, 0, 25, 80, "", 0x03, 0x03, 0x07, 0x07},
    {banner_window, 1, 2, 3, 75, " Quarlo - Version 1.6 ", 0x71, 0x71, 0x70, 0x70},
    {questions_window, 7, 2, 7, 76, "Questions and Answers", 0x1B, 0x0F, 0x07, 0x0F},
    {explanations_window, 14, 2, 10, 76, "Explanations", 0x2F, 0x0F, 0x07, 0x0F},
}};

// One line in the banner from its column 7; it must stay shorter than the
// 66 columns left there, or the one-line window would wrap and scroll it
// away.
constexpr std::string_view banner_notice =
    "An expert system for the choice of a gridding algorithm";
constexpr int banner_notice_col = 7;

void make(console::Console& console, const ScreenWindow& w, bool colour) {
  console.make_window(w.number, colour ? w.colour_screen : w.mono_screen,
                      colour ? w.colour_frame : w.mono_frame, w.title, w.row, w.col, w.height,
                      w.width);
}

}  // namespace

void set_up_screen(console::Console& console, Monitor monitor) {
  const bool colour = monitor == Monitor::colour;
  make(console, windows[0], colour);
  make(console, windows[1], colour);
  console.set_cursor(0, banner_notice_col);
  console.write_text(banner_notice);
  console.select_window(frame_window);
  console.set_cursor(prompt_row, prompt_col);
  console.write_text(instruction_line);
  make(console, windows[2], colour);
  make(console, windows[3], colour);
}

}  // namespace chooser::screens
