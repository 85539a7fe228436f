// Writing text through the console, with a look at the keyboard after each
// character.
#include <cstddef>
#include <cstdint>

#include "chooser/console/console_state.h"

namespace chooser::console {

void Console::State::write(std::string_view text) {
  // A look at the keyboard ends the program or pauses; it never changes
  // the current window.
  Window& w = model.window();
  std::size_t k = 0;
  while (k < text.size()) {
    if (ending || !device.may_have_keys()) {
      // No key can be ready, so the looks between these characters would
      // find nothing: write them as one run.
      k += model.put_run(w, text.substr(k));
    } else {
      model.put_char(w, static_cast<std::uint8_t>(text[k++]));
      check_keyboard();
    }
  }
}

void Console::write_text(std::string_view text) {
  const Operation operation(*state_);
  state_->write(text);
}

void Console::write_char(char ch) {
  write_text(std::string_view(&ch, 1));
}

void Console::new_line() {
  write_text("\n");
}

}  // namespace chooser::console
