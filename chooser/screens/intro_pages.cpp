#include "chooser/screens/intro_pages.h"

#include "chooser/screens/screen_windows.h"

namespace chooser::screens {
namespace {

void show_page(console::Console& console, const IntroPage& page) {
  console.make_window(frame_window, 0x07, 0x07, page.title, 0, 0, 25, 80);
  console.make_window(page_text_window, 0x07, 0, "", 2, 3, 22, 76);
  console.set_cursor(page.start_row, page.start_col);
  for (std::string_view line : page.lines) {
    console.write_text(line);
    console.new_line();
  }
  console.write_text(continue_prompt);
  console.new_line();
  // What is typed before Enter is shown and then ignored.
  if (!console.read_line()) throw console::ProgramEnd{0};
  // The page frame stays; the next page is built over it.
  console.remove_window();
}

}  // namespace

void show_intro_pages(console::Console& console) {
  for (const IntroPage& page : intro_pages()) show_page(console, page);
  console.make_window(frame_window, 0x07, 0, "", 0, 0, 25, 80);
}

}  // namespace chooser::screens
