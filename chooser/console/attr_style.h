// How a PC attribute byte is drawn on a terminal: colours for a colour
// terminal, normal, bold and reverse for a monochrome one.
#pragma once

#include "chooser/console/console.h"

namespace chooser::console {

struct Style {
  int foreground = 7;  // terminal colour numbers (0 black, 1 red, ... 7 white)
  int background = 0;
  bool bold = false;  // high intensity
  bool blink = false;
  bool reverse = false;  // monochrome only
  int pair = 0;          // colour pair of the foreground and background
};

// The terminal colour of each PC colour number (PC blue is 1, terminal blue 4).
inline constexpr int pc_to_terminal_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

inline constexpr int colour_pair_count = 64;

// The colour pair of a foreground and background; pair_base is 1 when the
// terminal has a spare pair beyond the 64 needed, else 0, in which case pair
// 0 (the terminal's default) stands for light grey on black.
inline int colour_pair(int pc_foreground, int pc_background, int pair_base) {
  return pair_base + pc_background * 8 + (7 - pc_foreground);
}

Style colour_style(Attr attr, int pair_base);
// Monochrome: 0x07 normal, 0x0F bold, 0x70 (any background) reverse.
Style monochrome_style(Attr attr);

}  // namespace chooser::console
