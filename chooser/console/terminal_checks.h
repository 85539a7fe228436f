// The checks made before the screen is taken: a terminal type that can be
// driven, and a known size that holds the screen. A terminal that fails one
// is left untouched; the reason goes to standard error.
#pragma once

namespace chooser::console {

// True when the screen can be taken on standard output. Also tells ncursesw
// to take the size the terminal reports, where it reports one, over LINES
// and COLUMNS. Called before newterm.
bool terminal_fit_for_screen();

// Whether a terminal of the size holds the screen.
bool holds_screen(int rows, int cols);
// Says on standard error that the terminal is too small.
void report_too_small(int rows, int cols);

}  // namespace chooser::console
