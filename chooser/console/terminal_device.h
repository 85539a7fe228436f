// The real-terminal face: shows the screen model through ncursesw, sending
// only the cells that changed, and delivers keys in PC terms.
//
// What the console shows is held back until the program waits for a key (or
// sounds the bell), then sent as one update from the screen last sent: a
// run of window operations between two keys costs only the cells that
// differ at the end, and a screen the program leaves without waiting (the
// blank screen and "Program interrupted" just before the end) is never
// sent unless present() is called.
//
// Keys come from a queue in memory. A look at the keyboard without waiting
// takes the queue first and reads the terminal (without blocking) at most
// once every few milliseconds, so a text written character by character
// costs no system call per character; the bell, which discards the keys
// typed ahead, makes the next look read the terminal at once.
#pragma once

#include <array>
#include <chrono>
#include <cwchar>
#include <deque>
#include <optional>

#include "chooser/console/console.h"
#include "chooser/console/terminal.h"

namespace chooser::console {

class TerminalDevice : public Device {
 public:
  // Needs an ncursesw screen set up by the caller (see run_on_terminal).
  explicit TerminalDevice(const TerminalOptions& options);

  void show(const Screen& screen, RowSet changed, int cursor_row, int cursor_col,
            bool cursor_visible) override;
  std::optional<DeviceKey> next_key(bool wait) override;
  void bell() override;
  // Sends the screen held back, if any.
  void present();

 private:
  void draw_cell(int row, int col, const Cell& cell);
  // curs_set, when the state changes.
  void set_cursor_state(int state);
  // Moves the cursor and sends the update.
  void place_cursor();
  void redraw();  // everything again, after the terminal changed size
  // The key for a pending signal; throws ProgramEnd for SIGTERM and SIGHUP.
  std::optional<DeviceKey> act_on_signal();
  // One curses key turned into a PC key; nullopt for one without a meaning
  // here (a resize is acted on).
  std::optional<DeviceKey> translate(int result, wint_t ch);
  // Reads every key the terminal holds into the queue, without blocking.
  void fill_queue();

  TerminalOptions options_;
  // Characters the locale's character set holds are drawn as themselves,
  // the others through their fallback.
  std::array<bool, 256> representable_{};
  bool colour_ = false;
  int pair_base_ = 0;
  Screen drawn_{};            // the screen last sent
  bool drawn_valid_ = false;  // the terminal holds drawn_
  struct Frame {
    Screen screen{};
    int cursor_row = 0;
    int cursor_col = 0;
    bool cursor_visible = false;
  };
  Frame wanted_;           // as last shown by the console
  bool pending_ = false;   // wanted_ not sent yet
  RowSet pending_rows_;    // rows of wanted_ that may differ from drawn_
  int cursor_state_ = -1;  // as last set with curs_set

  std::deque<DeviceKey> queue_;  // keys read from the terminal, not yet delivered
  std::chrono::steady_clock::time_point last_fill_{};
  bool fill_now_ = true;  // the next look reads the terminal whatever the time
};

}  // namespace chooser::console
