#include "chooser/console/terminal_device.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cwchar>

#include "chooser/console/attr_style.h"
#include "chooser/console/cp437_fallback.h"
#include "chooser/console/cp437_unicode.h"
#include "chooser/console/key_map.h"
#include "chooser/console/terminal_signals.h"

namespace chooser::console {
namespace {

bool locale_holds(char32_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state) != static_cast<std::size_t>(-1);
}

// The terminal's drawing character for a fallback; nullptr for a plain one.
const cchar_t* line_drawing(Fallback fallback) {
  switch (fallback) {
    case Fallback::hline:
      return WACS_HLINE;
    case Fallback::vline:
      return WACS_VLINE;
    case Fallback::ulcorner:
      return WACS_ULCORNER;
    case Fallback::urcorner:
      return WACS_URCORNER;
    case Fallback::llcorner:
      return WACS_LLCORNER;
    case Fallback::lrcorner:
      return WACS_LRCORNER;
    case Fallback::ltee:
      return WACS_LTEE;
    case Fallback::rtee:
      return WACS_RTEE;
    case Fallback::ttee:
      return WACS_TTEE;
    case Fallback::btee:
      return WACS_BTEE;
    case Fallback::plus:
      return WACS_PLUS;
    case Fallback::block:
      return WACS_BLOCK;
    case Fallback::checkerboard:
      return WACS_CKBOARD;
    case Fallback::bullet:
      return WACS_BULLET;
    case Fallback::degree:
      return WACS_DEGREE;
    case Fallback::plus_minus:
      return WACS_PLMINUS;
    case Fallback::up_arrow:
      return WACS_UARROW;
    case Fallback::down_arrow:
      return WACS_DARROW;
    case Fallback::left_arrow:
      return WACS_LARROW;
    case Fallback::right_arrow:
      return WACS_RARROW;
    case Fallback::less_equal:
      return WACS_LEQUAL;
    case Fallback::greater_equal:
      return WACS_GEQUAL;
    case Fallback::pi:
      return WACS_PI;
    case Fallback::sterling:
      return WACS_STERLING;
    case Fallback::diamond:
      return WACS_DIAMOND;
    case Fallback::question_mark:
    case Fallback::blank:
      break;
  }
  return nullptr;
}

// How long a look at the keyboard without waiting trusts the queue before
// reading the terminal again.
constexpr auto fill_interval = std::chrono::milliseconds(2);

// Standard input made non-blocking by another program sharing it: a read
// is refused rather than waited for. Waits for a key instead; a signal ends
// the wait early, as it ends a read.
void wait_for_input() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  poll(&input, 1, -1);
}

}  // namespace

TerminalDevice::TerminalDevice(const TerminalOptions& options) : options_(options) {
  for (int code = 0; code < 256; ++code) {
    representable_[code] = code == 0 || locale_holds(cp437_to_unicode[code]);
  }
  if (has_colors() && start_color() == OK && COLORS >= 8 && COLOR_PAIRS >= colour_pair_count) {
    colour_ = true;
    pair_base_ = COLOR_PAIRS > colour_pair_count ? 1 : 0;
    // Highest pair first, so that ncurses sizes its table of pairs once:
    // when the table grows, the old one is freed while ncurses' index of
    // the pairs still points into it, and deleting the screen at the end
    // then reads that freed memory.
    for (int bg = 7; bg >= 0; --bg) {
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
  const short pair = static_cast<short>(colour_ ? style.pair : 0);
  wchar_t text[CCHARW_MAX + 1] = {static_cast<wchar_t>(cp437_to_unicode[cell.ch]), L'\0'};
  if (!representable_[cell.ch]) {
    const Fallback fallback = cp437_fallback[cell.ch];
    if (const cchar_t* line = line_drawing(fallback)) {
      attr_t line_attrs = A_NORMAL;
      short line_pair = 0;
      getcchar(line, text, &line_attrs, &line_pair, nullptr);
      attrs |= line_attrs & A_ALTCHARSET;
    } else {
      text[0] = fallback == Fallback::blank ? L' ' : L'?';
      text[1] = L'\0';
    }
  }
  cchar_t wide{};
  setcchar(&wide, text, attrs, pair, nullptr);
  mvwadd_wch(stdscr, row, col, &wide);
}

void TerminalDevice::set_cursor_state(int state) {
  if (state == cursor_state_) return;
  curs_set(state);  // sent at once
  cursor_state_ = state;
}

void TerminalDevice::place_cursor() {
  const bool inside = wanted_.cursor_row < LINES && wanted_.cursor_col < COLS;
  const bool visible = wanted_.cursor_visible && inside;
  if (!visible) set_cursor_state(0);
  if (inside) wmove(stdscr, wanted_.cursor_row, wanted_.cursor_col);
  wrefresh(stdscr);
  // Shown only once the screen is complete, where the program waits.
  if (visible) set_cursor_state(1);
}

void TerminalDevice::show(const Screen& screen, RowSet changed, int cursor_row, int cursor_col,
                          bool cursor_visible) {
  for (int row = 0; row < screen_rows; ++row) {
    if (changed.test(static_cast<std::size_t>(row))) wanted_.screen[row] = screen[row];
  }
  wanted_.cursor_row = cursor_row;
  wanted_.cursor_col = cursor_col;
  wanted_.cursor_visible = cursor_visible;
  pending_rows_ |= changed;
  pending_ = true;
  if (options_.send_each_show) {
    present();
  } else if (!cursor_visible) {
    set_cursor_state(0);  // the key is taken: the cursor goes now, the cells follow
  }
}

void TerminalDevice::present() {
  if (!pending_) return;
  pending_ = false;
  const Screen& screen = wanted_.screen;
  const bool all = !drawn_valid_ || options_.full_repaint;
  for (int row = 0; row < screen_rows; ++row) {
    if (!all && !pending_rows_.test(static_cast<std::size_t>(row))) continue;
    for (int col = 0; col < screen_cols; ++col) {
      if (all || drawn_[row][col] != screen[row][col]) draw_cell(row, col, screen[row][col]);
    }
    drawn_[row] = screen[row];
  }
  pending_rows_.reset();
  drawn_valid_ = true;
  if (options_.full_repaint) clearok(curscr, TRUE);
  place_cursor();
}

void TerminalDevice::redraw() {
  werase(stdscr);
  clearok(curscr, TRUE);
  drawn_valid_ = false;
  pending_ = true;
  present();
}

std::optional<DeviceKey> TerminalDevice::act_on_signal() {
  const int signal_number = SignalGuard::take_pending();
  if (signal_number == 0) return std::nullopt;
  if (signal_number == SIGINT) return DeviceKey{DeviceKey::Kind::user_break, 0};
  throw ProgramEnd{128 + signal_number};
}

std::optional<DeviceKey> TerminalDevice::translate(int result, wint_t ch) {
  if (result == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      redraw();
      return std::nullopt;
    }
    return key_from_curses(static_cast<int>(ch));
  }
  return key_from_char(static_cast<char32_t>(ch));
}

void TerminalDevice::fill_queue() {
  fill_now_ = false;
  last_fill_ = std::chrono::steady_clock::now();
  wtimeout(stdscr, 0);
  for (;;) {
    wint_t ch = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) return;
    if (auto key = translate(result, ch)) queue_.push_back(*key);
  }
}

std::optional<DeviceKey> TerminalDevice::next_key(bool wait) {
  if (auto key = act_on_signal()) return key;
  if (!wait) {
    if (queue_.empty() &&
        (fill_now_ || std::chrono::steady_clock::now() - last_fill_ >= fill_interval)) {
      fill_queue();
      if (auto key = act_on_signal()) return key;
    }
    if (queue_.empty()) return std::nullopt;
    const DeviceKey key = queue_.front();
    queue_.pop_front();
    return key;
  }
  present();
  if (!queue_.empty()) {
    const DeviceKey key = queue_.front();
    queue_.pop_front();
    return key;
  }
  wtimeout(stdscr, -1);
  for (;;) {
    if (auto key = act_on_signal()) return key;
    wint_t ch = 0;
    errno = 0;
    const int result = wget_wch(stdscr, &ch);
    if (result == ERR) {
      if (auto key = act_on_signal()) return key;
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        wait_for_input();
        continue;
      }
      return DeviceKey{DeviceKey::Kind::end_of_input, 0};  // standard input closed
    }
    if (auto key = translate(result, ch)) return key;
  }
}

void TerminalDevice::bell() {
  present();
  beep();
  fill_now_ = true;  // the keys typed ahead are discarded next: read them all
}

}  // namespace chooser::console
