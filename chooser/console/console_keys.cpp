// The keyboard of the console: the check for keys pressed while the program
// writes (type-ahead, pause, printer echo, user break), read_key, read_line
// and the bell.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console/console_state.h"

namespace console {
namespace {

constexpr std::size_t line_capacity = 127;

bool is_char(const DeviceKey& key, std::uint8_t code) {
  return key.kind == DeviceKey::Kind::character && key.code == code;
}

// End of input, or Ctrl-Z typed as the end of the file.
bool ends_input(const DeviceKey& key) {
  return key.kind == DeviceKey::Kind::end_of_input || is_char(key, key_ctrl_z);
}

// Ctrl-P switches the echo to the printer. There is no printer on this
// system: the switch is kept and has no further effect.
bool switch_printer_echo(Console::State& s, const DeviceKey& key) {
  if (!is_char(key, key_ctrl_p)) return false;
  s.printer_echo = !s.printer_echo;
  return true;
}

}  // namespace

void Console::State::user_break() {
  end_with_message(user_break_status);
}

void Console::State::drop_pending_keys() {
  while (auto key = device.next_key(false)) {
    if (key->kind == DeviceKey::Kind::user_break) user_break();
  }
}

void Console::State::take_key(const DeviceKey& key) {
  if (key.kind == DeviceKey::Kind::user_break) user_break();
  if (is_char(key, key_ctrl_s)) {
    // Output pauses until another key; that key is consumed.
    flush();
    const auto resume = device.next_key(true);
    if (resume && resume->kind == DeviceKey::Kind::user_break) user_break();
    return;
  }
  if (switch_printer_echo(*this, key)) return;
  if (type_ahead.size() >= type_ahead_capacity) {
    // A full buffer drops the key and everything still pending.
    device.bell();
    drop_pending_keys();
    return;
  }
  type_ahead.push_back(key);
}

void Console::State::check_keyboard() {
  if (ending) return;
  while (auto key = device.next_key(false)) take_key(*key);
}

DeviceKey Console::State::next_input_key() {
  if (!type_ahead.empty()) {
    const DeviceKey key = type_ahead.front();
    type_ahead.pop_front();
    return key;
  }
  cursor_visible = true;
  flush();
  for (;;) {
    const DeviceKey key =
        device.next_key(true).value_or(DeviceKey{DeviceKey::Kind::end_of_input, 0});
    if (key.kind == DeviceKey::Kind::user_break) user_break();
    if (!switch_printer_echo(*this, key)) return key;
  }
}

std::optional<char> Console::read_key() {
  State& s = *state_;
  s.check_keyboard();
  std::optional<char> result;
  if (s.pending_scan_code) {
    result = static_cast<char>(*std::exchange(s.pending_scan_code, std::nullopt));
  } else {
    const DeviceKey key = s.next_input_key();
    if (key.kind == DeviceKey::Kind::extended) {
      s.pending_scan_code = key.code;
      result = '\0';
    } else if (!ends_input(key)) {
      result = static_cast<char>(key.code);
    }
  }
  s.cursor_visible = false;
  s.flush();
  return result;
}

std::optional<std::string> Console::read_line() {
  State& s = *state_;
  s.check_keyboard();
  s.pending_scan_code.reset();
  std::string line;
  // Where each character of the line stands in the text area, for Backspace.
  std::vector<std::pair<int, int>> places;
  std::optional<std::string> result;
  for (;;) {
    const DeviceKey key = s.next_input_key();
    if (ends_input(key)) {
      if (!line.empty()) {
        s.put_char('\n');
        result = std::move(line);
      }
      break;
    }
    if (key.kind == DeviceKey::Kind::extended) continue;
    const std::uint8_t ch = key.code;
    if (ch == key_enter) {
      s.put_char('\n');
      result = std::move(line);
      break;
    }
    if (ch == key_escape) break;
    Window& w = s.window();
    if (ch == key_backspace) {
      if (line.empty()) continue;
      line.pop_back();
      const auto [row, col] = places.back();
      places.pop_back();
      if (row >= 0) {
        w.cursor_row = row;
        w.cursor_col = col;
        const Rect area = w.text_area();
        s.canvas.put(area.top + row, area.left + col, w.blank());
      }
    } else if (ch < 0x20) {
      continue;  // other control keys are not part of a line
    } else if (line.size() >= line_capacity) {
      s.device.bell();
      continue;
    } else {
      places.emplace_back(w.cursor_row, w.cursor_col);
      line.push_back(static_cast<char>(ch));
      if (s.put_char(ch)) {
        for (auto& place : places) --place.first;
      }
    }
    s.flush();
  }
  s.cursor_visible = false;
  s.flush();
  return result;
}

void Console::sound_bell() {
  State& s = *state_;
  s.device.bell();
  s.type_ahead.clear();
  s.pending_scan_code.reset();
  s.drop_pending_keys();
  s.flush();
}

}  // namespace console
