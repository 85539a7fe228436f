// The three introduction pages shown before the monitor question.
#pragma once

#include <span>
#include <string_view>

#include "chooser/console/console.h"

namespace chooser::screens {

struct IntroPage {
  std::string_view title;  // centred in the top border of the page frame
  int start_row;           // where the text begins in the page's text area
  int start_col;
  std::span<const std::string_view> lines;  // each written with a newline
};

inline constexpr std::string_view continue_prompt =
    "                        Press <ENTER> To Continue";

std::span<const IntroPage> intro_pages();

// Shows the pages one after another, each until Enter; then leaves a blank
// screen as the background for the rest of the run. Ends the program at
// once (console::ProgramEnd{0}) on Escape or end of input.
void show_intro_pages(console::Console& console);

}  // namespace chooser::screens
