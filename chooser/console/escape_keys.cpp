#include "chooser/console/escape_keys.h"

#include <curses.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace chooser::console {
namespace {

struct EscapeSequence {
  const char* text;
  int key;
};

// Normal cursor mode (CSI), application mode (SS3), and the numbered Home and
// End of the VT220 and rxvt families.
constexpr EscapeSequence cursor_sequences[] = {
    {"\033[A", KEY_UP},    {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033[H", KEY_HOME},  {"\033[F", KEY_END},  {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT}, {"\033OH", KEY_HOME},  {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END}, {"\033[7~", KEY_HOME}, {"\033[8~", KEY_END},
};

}  // namespace

int escape_delay_ms(const char* setting) {
  if (setting == nullptr) return default_escape_delay_ms;
  const char* end = setting + std::strlen(setting);
  int value = 0;
  const auto [stop, error] = std::from_chars(setting, end, value);
  if (error != std::errc{} || stop != end || stop == setting || value < 0 ||
      value > max_escape_delay_ms) {
    return default_escape_delay_ms;
  }
  return value;
}

void set_up_escape_keys() {
  set_escdelay(escape_delay_ms(std::getenv("ESCDELAY")));
  for (const auto& sequence : cursor_sequences) {
    // A sequence the terminal description gives another key keeps it.
    if (key_defined(sequence.text) <= 0) define_key(sequence.text, sequence.key);
  }
}

}  // namespace chooser::console
