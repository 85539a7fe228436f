// The window numbers of the chooser's screens.
#pragma once

namespace chooser::screens {

// The introduction pages and the monitor question use 1 and 2 as well.
inline constexpr int frame_window = 1;
inline constexpr int page_text_window = 2;
inline constexpr int banner_window = 2;
inline constexpr int questions_window = 4;
inline constexpr int explanations_window = 5;

// The text area of the Explanations window: 8 lines of 74 columns inside
// its frame.
inline constexpr int explanations_rows = 8;
inline constexpr int explanations_columns = 74;

}  // namespace chooser::screens
