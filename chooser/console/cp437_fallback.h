// What to draw for a code-page-437 character that the locale's character
// set cannot show: the terminal's own line-drawing characters for the
// frames and blocks, else a question mark; and, for text printed outside
// the screen, where there is no line drawing, a plain ASCII character.
#pragma once

#include <array>
#include <cstdint>

namespace chooser::console {

enum class Fallback : std::uint8_t {
  question_mark,
  blank,
  hline,
  vline,
  ulcorner,
  urcorner,
  llcorner,
  lrcorner,
  ltee,
  rtee,
  ttee,
  btee,
  plus,
  block,
  checkerboard,
  bullet,
  degree,
  plus_minus,
  up_arrow,
  down_arrow,
  left_arrow,
  right_arrow,
  less_equal,
  greater_equal,
  pi,
  sterling,
  diamond,
};

extern const std::array<Fallback, 256> cp437_fallback;

// The ASCII character that stands for a fallback in plain text: + - | for
// the frames, # for blocks, and so on.
char plain_text(Fallback fallback);

}  // namespace chooser::console
