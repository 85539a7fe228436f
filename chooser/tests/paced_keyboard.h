// A scripted keyboard that hands out its keys only while the program waits
// for one, as a user would who reads each prompt before pressing a key; so
// the bell never throws scripted keys away. Records what stood at the text
// cursor at every wait.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace chooser::testing {

struct Wait {
  int row;
  int col;
  console::Screen screen;  // as shown while the program waited
};

class PacedKeyboard : public console::MemoryDevice {
 public:
  PacedKeyboard& keys(std::string_view chars) {
    for (char ch : chars) {
      script_.push_back({console::DeviceKey::Kind::character, static_cast<std::uint8_t>(ch)});
    }
    return *this;
  }
  PacedKeyboard& extended(std::uint8_t scan_code) {
    script_.push_back({console::DeviceKey::Kind::extended, scan_code});
    return *this;
  }
  PacedKeyboard& end_of_input() {
    script_.push_back({console::DeviceKey::Kind::end_of_input, 0});
    return *this;
  }
  PacedKeyboard& user_break() {
    script_.push_back({console::DeviceKey::Kind::user_break, 0});
    return *this;
  }

  // Once the script is used up, every wait gets end of input.
  std::optional<console::DeviceKey> next_key(bool wait) override {
    if (!wait) return std::nullopt;
    waits_.push_back({cursor_row(), cursor_col(), shown()});
    if (script_.empty()) return console::DeviceKey{console::DeviceKey::Kind::end_of_input, 0};
    const console::DeviceKey key = script_.front();
    script_.pop_front();
    return key;
  }

  const std::vector<Wait>& waits() const { return waits_; }
  bool script_used_up() const { return script_.empty(); }

 private:
  std::deque<console::DeviceKey> script_;
  std::vector<Wait> waits_;
};

// The question lines put, in order, each as it stood while its answer was
// awaited in the Questions and Answers window.
inline std::vector<std::string> questions_put(const PacedKeyboard& device) {
  std::vector<std::string> put;
  for (const auto& wait : device.waits()) {
    const bool in_questions = wait.screen[7][2].ch == 0xDA && wait.row >= 8 && wait.row <= 12;
    if (!in_questions) continue;
    std::string line;
    for (int c = 3; c < 77; ++c) line += static_cast<char>(wait.screen[wait.row][c].ch);
    line.erase(line.find_last_not_of(' ') + 1);
    put.push_back(line);
  }
  return put;
}

}  // namespace chooser::testing
