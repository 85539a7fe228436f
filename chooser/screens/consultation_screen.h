// The screen of the consultations: the frame over the whole screen, the
// banner, the Questions and Answers window and the Explanations window.
#pragma once

#include <string_view>

#include "chooser/console/console.h"
#include "chooser/screens/monitor_selection.h"

namespace chooser::screens {

inline constexpr std::string_view instruction_line =
    "Answer the questions (y/n) to obtain a gridding algorithm recommendation";
inline constexpr std::string_view restart_prompt =
    "        Press 'R' To Re-start The Program, Any Other Key To Exit        ";
// Where the instruction line and the restart prompt stand in the frame.
inline constexpr int prompt_row = 4;
inline constexpr int prompt_col = 3;

// Builds the screen for the monitor. Afterwards the Explanations window is
// the current window.
void set_up_screen(console::Console& console, Monitor monitor);

}  // namespace chooser::screens
