// The state of a console: the screen model, the window table, the keyboard
// state, and what was last shown on the device.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "console/console.h"
#include "console/window_table.h"

namespace console {

inline constexpr std::size_t type_ahead_capacity = 128;

// Exit statuses of the ends that are not the program's own.
inline constexpr int user_break_status = 130;
inline constexpr int console_error_status = 1;

// Keys with a meaning of their own to the console.
inline constexpr std::uint8_t key_ctrl_p = 0x10;
inline constexpr std::uint8_t key_ctrl_s = 0x13;
inline constexpr std::uint8_t key_ctrl_z = 0x1A;
inline constexpr std::uint8_t key_backspace = 0x08;
inline constexpr std::uint8_t key_enter = 0x0D;
inline constexpr std::uint8_t key_escape = 0x1B;

struct Console::State {
  explicit State(Device& d) : device(d) {}

  Device& device;
  Canvas canvas;
  WindowTable windows;
  int current = WindowTable::base_place;

  // Keyboard.
  std::deque<DeviceKey> type_ahead;
  std::optional<std::uint8_t> pending_scan_code;  // second half of an extended key
  bool ending = false;                            // writing the closing text
  bool cursor_visible = false;
  bool printer_echo = false;  // switched by Ctrl-P; there is no printer to echo to

  // What the device was last told.
  bool shown_once = false;
  int shown_row = -1;
  int shown_col = -1;
  bool shown_cursor_visible = false;

  Window& window() { return windows.at(current); }

  // Tells the device the rows written and the cursor, when either changed.
  void flush();

  // Writing (console_write.cpp). put_char returns true when the text area
  // scrolled.
  bool put_char(std::uint8_t ch);
  void write(std::string_view text);

  // Keyboard (console_keys.cpp).
  void check_keyboard();  // takes the keys pressed meanwhile
  void take_key(const DeviceKey& key);
  void drop_pending_keys();
  // The next key the program reads: type-ahead first, else a wait. A user
  // break ends the program; Ctrl-P is never delivered.
  DeviceKey next_input_key();
  [[noreturn]] void user_break();

  // The end of the program (console.cpp).
  [[noreturn]] void end_with_message(int status);
  [[noreturn]] void fatal_error(int number);
  // The place of the newest window of that number; a bad number or one
  // with no window is a fatal error.
  int place_of(int number);
  // Window switching shared by raise_window and remove_window.
  void save_own_image();
  void bring_to_top(int place);
};

}  // namespace console
