#include "chooser/console/attr_style.h"

namespace chooser::console {

Style colour_style(Attr attr, int pair_base) {
  Style style;
  const int fg = attr & 0x07;
  const int bg = (attr >> 4) & 0x07;
  style.foreground = pc_to_terminal_colour[fg];
  style.background = pc_to_terminal_colour[bg];
  style.bold = (attr & 0x08) != 0;
  style.blink = (attr & 0x80) != 0;
  style.pair = colour_pair(fg, bg, pair_base);
  return style;
}

Style monochrome_style(Attr attr) {
  Style style;
  style.bold = (attr & 0x08) != 0;
  style.blink = (attr & 0x80) != 0;
  style.reverse = (attr & 0x70) != 0;
  return style;
}

}  // namespace chooser::console
