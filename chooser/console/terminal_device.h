// The real-terminal face: shows the screen model through ncursesw, sending
// only the cells that changed, and delivers keys in PC terms.
#pragma once

#include <array>
#include <optional>

#include "console/console.h"
#include "console/terminal.h"

namespace console {

class TerminalDevice : public Device {
 public:
  // Needs an ncursesw screen set up by the caller (see run_on_terminal).
  explicit TerminalDevice(const TerminalOptions& options);

  void show(const Screen& screen, int cursor_row, int cursor_col, bool cursor_visible) override;
  std::optional<DeviceKey> next_key(bool wait) override;
  void bell() override;

 private:
  void draw_cell(int row, int col, const Cell& cell);
  void place_cursor();
  void redraw();  // everything again, after the terminal changed size
  // The key for a pending signal; throws ProgramEnd for SIGTERM and SIGHUP.
  std::optional<DeviceKey> act_on_signal();

  TerminalOptions options_;
  // Characters the locale's character set holds are drawn as themselves,
  // the others through their fallback.
  std::array<bool, 256> representable_{};
  bool colour_ = false;
  int pair_base_ = 0;
  Screen drawn_{};            // the screen last shown
  bool drawn_valid_ = false;  // the terminal holds drawn_
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool cursor_visible_ = false;
  int cursor_state_ = -1;  // as last set with curs_set
};

}  // namespace console
