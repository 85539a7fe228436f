// The keyboard of the console: the check for keys pressed while the program
// writes (type-ahead, pause, printer echo, user break), read_key, read_line
// and the bell.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "chooser/console/console_state.h"

namespace chooser::console {
namespace {

constexpr std::size_t line_capacity = 127;

// End of input, or Ctrl-Z typed as the end of the file.
bool ends_input(const DeviceKey& key) {
  return key.kind == DeviceKey::Kind::end_of_input || is_char(key, key_ctrl_z);
}

}  // namespace

void Console::State::act_on(Keyboard::Event event) {
  switch (event) {
    case Keyboard::Event::none:
      return;
    case Keyboard::Event::user_break:
      user_break();
    case Keyboard::Event::pause: {
      // Output pauses until another key; that key is consumed.
      present();
      const auto resume = device.next_key(true);
      if (resume && resume->kind == DeviceKey::Kind::user_break) user_break();
      return;
    }
  }
}

void Console::State::check_keyboard() {
  if (ending || !device.may_have_keys()) return;
  while (auto key = device.next_key(false)) act_on(keyboard.take(*key));
}

DeviceKey Console::State::next_input_key() {
  if (auto key = keyboard.typed_ahead()) return *key;
  model.cursor_visible = true;
  present();
  for (;;) {
    const DeviceKey key =
        device.next_key(true).value_or(DeviceKey{DeviceKey::Kind::end_of_input, 0});
    if (key.kind == DeviceKey::Kind::user_break) user_break();
    if (!keyboard.switch_printer_echo(key)) return key;
  }
}

std::optional<char> Console::read_key() {
  State& s = *state_;
  const Operation operation(s);
  std::optional<char> result;
  if (auto& pending = s.keyboard.pending_scan_code) {
    result = static_cast<char>(*std::exchange(pending, std::nullopt));
  } else {
    const DeviceKey key = s.next_input_key();
    if (key.kind == DeviceKey::Kind::extended) {
      s.keyboard.pending_scan_code = key.code;
      result = '\0';
    } else if (!ends_input(key)) {
      result = static_cast<char>(key.code);
    }
  }
  s.model.cursor_visible = false;
  return result;
}

std::optional<std::string> Console::read_line() {
  State& s = *state_;
  const Operation operation(s);
  s.keyboard.pending_scan_code.reset();
  std::string line;
  // Where each character of the line stands in the text area, for Backspace.
  std::vector<std::pair<int, int>> places;
  std::optional<std::string> result;
  for (;;) {
    const DeviceKey key = s.next_input_key();
    if (ends_input(key)) {
      if (!line.empty()) {
        s.model.put_char('\n');
        result = std::move(line);
      }
      break;
    }
    if (key.kind == DeviceKey::Kind::extended) continue;
    const std::uint8_t ch = key.code;
    if (ch == key_enter) {
      s.model.put_char('\n');
      result = std::move(line);
      break;
    }
    if (ch == key_escape) break;
    Window& w = s.model.window();
    if (ch == key_backspace) {
      if (line.empty()) continue;
      line.pop_back();
      const auto [row, col] = places.back();
      places.pop_back();
      if (row >= 0) {
        w.cursor_row = row;
        w.cursor_col = col;
        const Rect area = w.text_area();
        s.model.canvas.put(area.top + row, area.left + col, w.blank());
      }
    } else if (ch < 0x20) {
      continue;  // other control keys are not part of a line
    } else if (line.size() >= line_capacity) {
      s.device.bell();
      continue;
    } else {
      places.emplace_back(w.cursor_row, w.cursor_col);
      line.push_back(static_cast<char>(ch));
      if (s.model.put_char(ch)) {
        for (auto& place : places) --place.first;
      }
    }
    s.present();
  }
  s.model.cursor_visible = false;
  return result;
}

void Console::sound_bell() {
  State& s = *state_;
  // The bell discards the keys typed ahead rather than looking at them.
  const Operation operation(s, Operation::Entry::keyboard_untouched);
  s.device.bell();
  s.keyboard.clear();
  s.act_on(s.keyboard.drop_pending());
}

}  // namespace chooser::console
