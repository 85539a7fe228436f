/*
 * Each round builds the question box, reads one key, takes the box away and maps the key to a
 * Monitor; a key that names none leads to the bell and another round.
 */
#include "chooser/screens/monitor_selection.h"

#include "chooser/screens/screen_windows.h"
#include "chooser/screens/upper_key.h"

namespace chooser::screens {

std::optional<Monitor> monitor_of_key(char key) {
  switch (upper_key(key)) {
    case 'C':
      return Monitor::colour;
    case 'M':
      return Monitor::monochrome;
    default:
      return std::nullopt;
  }
}

std::optional<Monitor> ask_monitor_type(console::Console& console) {
  console.make_window(frame_window, 0x07, 0x07, " Select Either Monochrome or Color Monitor (C/M) ",
                      8, 10, 7, 60);
  console.set_cursor(1, 4);
  console.write_text("Press 'C' for Color Or 'M' For Monochrome Monitor");
  console.set_cursor(3, 20);
  console.write_text("Your Selection = ");
  const std::optional<char> key = console.read_key();
  if (!key) throw console::ProgramEnd{0};
  console.remove_window();
  return monitor_of_key(*key);
}

Monitor select_monitor(console::Console& console) {
  for (;;) {
    // Cursor right arrives as 0x00 and then 0x4D, the code of 'M'. The 0x00 names no monitor, and
    // a 0x4D left waiting would answer the next round.
    if (const std::optional<Monitor> monitor = ask_monitor_type(console)) return *monitor;
    // The bell also throws away the keys typed ahead, the second half of an
    // extended key included.
    console.sound_bell();
  }
}

}  // namespace chooser::screens
