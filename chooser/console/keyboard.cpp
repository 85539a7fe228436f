#include "chooser/console/keyboard.h"

namespace chooser::console {

Keyboard::Event Keyboard::take(const DeviceKey& key) {
  if (key.kind == DeviceKey::Kind::user_break) return Event::user_break;
  if (is_char(key, key_ctrl_s)) return Event::pause;  // until another key, which is consumed
  if (switch_printer_echo(key)) return Event::none;
  if (type_ahead_.size() >= type_ahead_capacity) {
    // A full buffer drops the key and everything still pending.
    device_.bell();
    return drop_pending();
  }
  type_ahead_.push_back(key);
  return Event::none;
}

Keyboard::Event Keyboard::drop_pending() {
  while (auto key = device_.next_key(false)) {
    if (key->kind == DeviceKey::Kind::user_break) return Event::user_break;
  }
  return Event::none;
}

std::optional<DeviceKey> Keyboard::typed_ahead() {
  if (type_ahead_.empty()) return std::nullopt;
  const DeviceKey key = type_ahead_.front();
  type_ahead_.pop_front();
  return key;
}

bool Keyboard::switch_printer_echo(const DeviceKey& key) {
  if (!is_char(key, key_ctrl_p)) return false;
  printer_echo_ = !printer_echo_;
  return true;
}

}  // namespace chooser::console
