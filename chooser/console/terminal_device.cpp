#include "console/terminal_device.h"

#include <curses.h>

#include <cerrno>

#include "console/attr_style.h"
#include "console/cp437_unicode.h"
#include "console/key_map.h"
#include "console/terminal_signals.h"

namespace console {

TerminalDevice::TerminalDevice(const TerminalOptions& options) : options_(options) {
  if (has_colors() && start_color() == OK && COLORS >= 8 && COLOR_PAIRS >= colour_pair_count) {
    colour_ = true;
    pair_base_ = COLOR_PAIRS > colour_pair_count ? 1 : 0;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 8; ++fg) {
        const int pair = colour_pair(fg, bg, pair_base_);
        if (pair == 0) continue;  // the terminal's default: light grey on black
        init_pair(static_cast<short>(pair), static_cast<short>(pc_to_terminal_colour[fg]),
                  static_cast<short>(pc_to_terminal_colour[bg]));
      }
    }
  }
}

void TerminalDevice::draw_cell(int row, int col, const Cell& cell) {
  if (row >= LINES || col >= COLS) return;  // clipped on a small terminal
  const Style style = colour_ ? colour_style(cell.attr, pair_base_) : monochrome_style(cell.attr);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode[cell.ch]), L'\0'};
  cchar_t wide{};
  setcchar(&wide, text, attrs, static_cast<short>(colour_ ? style.pair : 0), nullptr);
  mvwadd_wch(stdscr, row, col, &wide);
}

void TerminalDevice::place_cursor() {
  const bool inside = cursor_row_ < LINES && cursor_col_ < COLS;
  const int state = cursor_visible_ && inside ? 1 : 0;
  if (state != cursor_state_) {
    curs_set(state);
    cursor_state_ = state;
  }
  if (inside) wmove(stdscr, cursor_row_, cursor_col_);
}

void TerminalDevice::show(const Screen& screen, int cursor_row, int cursor_col,
                          bool cursor_visible) {
  model_ = screen;
  cursor_row_ = cursor_row;
  cursor_col_ = cursor_col;
  cursor_visible_ = cursor_visible;
  const bool all = !drawn_valid_ || options_.full_repaint;
  for (int row = 0; row < screen_rows; ++row) {
    for (int col = 0; col < screen_cols; ++col) {
      if (all || drawn_[row][col] != screen[row][col]) draw_cell(row, col, screen[row][col]);
    }
  }
  drawn_ = screen;
  drawn_valid_ = true;
  if (options_.full_repaint) clearok(curscr, TRUE);
  place_cursor();
  wrefresh(stdscr);
}

void TerminalDevice::redraw() {
  werase(stdscr);
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  show(model_, cursor_row_, cursor_col_, cursor_visible_);
}

std::optional<DeviceKey> TerminalDevice::act_on_signal() {
  const int signal_number = SignalGuard::take_pending();
  if (signal_number == 0) return std::nullopt;
  if (signal_number == SIGINT) return DeviceKey{DeviceKey::Kind::user_break, 0};
  throw ProgramEnd{128 + signal_number};
}

std::optional<DeviceKey> TerminalDevice::next_key(bool wait) {
  wtimeout(stdscr, wait ? -1 : 0);
  for (;;) {
    if (auto key = act_on_signal()) return key;
    wint_t ch = 0;
    errno = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) {
      if (auto key = act_on_signal()) return key;
      if (!wait) return std::nullopt;
      if (errno == EINTR) continue;
      return DeviceKey{DeviceKey::Kind::end_of_input, 0};  // standard input closed
    }
    if (result == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        redraw();
        continue;
      }
      if (auto key = key_from_curses(static_cast<int>(ch))) return key;
      continue;
    }
    if (auto key = key_from_char(static_cast<char32_t>(ch))) return key;
  }
}

void TerminalDevice::bell() {
  beep();
}

}  // namespace console
