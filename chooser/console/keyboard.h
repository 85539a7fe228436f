// The keyboard of a console: keys pressed while the program writes go into
// the type-ahead buffer, Ctrl-S asks for a pause, Ctrl-P switches the
// printer echo, a user break is reported. What follows from a pause or a
// break (showing the screen, ending the program) is the console's part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "chooser/console/console.h"

namespace chooser::console {

inline constexpr std::size_t type_ahead_capacity = 128;

// Keys with a meaning of their own to the console.
inline constexpr std::uint8_t key_ctrl_p = 0x10;
inline constexpr std::uint8_t key_ctrl_s = 0x13;
inline constexpr std::uint8_t key_ctrl_z = 0x1A;
inline constexpr std::uint8_t key_backspace = 0x08;
inline constexpr std::uint8_t key_enter = 0x0D;
inline constexpr std::uint8_t key_escape = 0x1B;

inline bool is_char(const DeviceKey& key, std::uint8_t code) {
  return key.kind == DeviceKey::Kind::character && key.code == code;
}

class Keyboard {
 public:
  enum class Event { none, pause, user_break };

  explicit Keyboard(Device& device) : device_(device) {}

  // Takes one key pressed while the program writes.
  Event take(const DeviceKey& key);
  // Discards the keys pressed meanwhile; a user break among them is
  // reported.
  Event drop_pending();
  // Forgets the keys typed ahead and the second half of an extended key.
  void clear() {
    type_ahead_.clear();
    pending_scan_code.reset();
  }
  // The oldest key typed ahead, if any.
  std::optional<DeviceKey> typed_ahead();
  // Ctrl-P switches the echo to the printer; true when the key was it.
  bool switch_printer_echo(const DeviceKey& key);
  bool printer_echo() const { return printer_echo_; }

  std::optional<std::uint8_t> pending_scan_code;  // second half of an extended key

 private:
  Device& device_;
  std::deque<DeviceKey> type_ahead_;
  bool printer_echo_ = false;  // there is no printer to echo to
};

}  // namespace chooser::console
