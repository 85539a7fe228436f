#include "monitor_selection.h"

#include "windows.h"

namespace chooser {

std::string ask_monitor_type(console::Console& console) {
  console.make_window(frame_window, 0x07, 0x07, " Select Either Monochrome or Color Monitor (C/M) ",
                      8, 10, 7, 60);
  console.set_cursor(1, 4);
  console.write_text("Press 'C' for Color Or 'M' For Monochrome Monitor");
  console.set_cursor(3, 20);
  console.write_text("Your Selection = ");
  const std::optional<char> key = console.read_key();
  if (!key) throw console::ProgramEnd{0};
  std::string selection = console::to_upper(console::char_to_text(*key));
  console.remove_window();
  return selection;
}

bool is_monitor_type(std::string_view selection) {
  return selection == "C" || selection == "M";
}

std::string select_monitor(console::Console& console) {
  for (;;) {
    std::string selection = ask_monitor_type(console);
    if (is_monitor_type(selection)) return selection;
    // The bell also throws away the keys typed ahead, the second half of an
    // extended key included.
    console.sound_bell();
  }
}

}  // namespace chooser
