// The scripted keyboard of the chooser's tests: the in-memory device, whose
// every push_* operation fills the one script, with a pacing setting and a
// record of what stood at the text cursor at every wait for a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "chooser/console/console.h"

namespace chooser::console::testing {

// How the script reaches the program.
enum class Pacing {
  // As the in-memory device hands it out: keys pushed as typed ahead (and a
  // user break) are seen at any look at the keyboard, the others while the
  // program waits for a key.
  as_scripted,
  // Every key only while the program waits for one, as a user would press
  // it who reads each prompt first: the bell never throws scripted keys
  // away, and a user break comes at a wait.
  at_waits,
};

struct Wait {
  int row;
  int col;
  Screen screen;  // as shown while the program waited
};

class ScriptedKeyboard : public MemoryDevice {
 public:
  explicit ScriptedKeyboard(Pacing pacing = Pacing::as_scripted) : pacing_(pacing) {}

  // The in-memory device's operations, each counting what it adds to the
  // script so that script_used_up can tell.
  void push_keys(std::string_view chars) { add(chars.size(), &MemoryDevice::push_keys, chars); }
  void push_extended(std::uint8_t scan_code) { add(1, &MemoryDevice::push_extended, scan_code); }
  void push_end_of_input() { add(1, &MemoryDevice::push_end_of_input); }
  void push_user_break() { add(1, &MemoryDevice::push_user_break); }
  void push_typed_ahead(std::string_view chars) {
    add(chars.size(), &MemoryDevice::push_typed_ahead, chars);
  }
  void push_typed_ahead_extended(std::uint8_t scan_code) {
    add(1, &MemoryDevice::push_typed_ahead_extended, scan_code);
  }

  // Chained forms, for building a script inline.
  ScriptedKeyboard& keys(std::string_view chars) {
    push_keys(chars);
    return *this;
  }
  ScriptedKeyboard& extended(std::uint8_t scan_code) {
    push_extended(scan_code);
    return *this;
  }
  ScriptedKeyboard& end_of_input() {
    push_end_of_input();
    return *this;
  }
  ScriptedKeyboard& user_break() {
    push_user_break();
    return *this;
  }

  // Once the script is used up, every wait gets end of input.
  std::optional<DeviceKey> next_key(bool wait) override {
    if (wait) {
      waits_.push_back({cursor_row(), cursor_col(), shown()});
    } else if (pacing_ == Pacing::at_waits) {
      return std::nullopt;
    }
    std::optional<DeviceKey> key = MemoryDevice::next_key(wait);
    if (key && pending_ > 0) --pending_;  // taken from the script, not made up at its end
    return key;
  }

  const std::vector<Wait>& waits() const { return waits_; }
  bool script_used_up() const { return pending_ == 0; }

 private:
  template <typename Push, typename... Args>
  void add(std::size_t count, Push push, Args... args) {
    (this->*push)(args...);
    pending_ += count;
  }

  Pacing pacing_;
  std::vector<Wait> waits_;
  std::size_t pending_ = 0;  // keys in the script not yet handed out
};

}  // namespace chooser::console::testing
