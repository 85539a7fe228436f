#include "chooser/console/leave_sequence.h"

#include <curses.h>
#include <term.h>

#include <cctype>

namespace chooser::console {
namespace {

constexpr const char* leave_capabilities[] = {"sgr0", "op", "rmkx", "cnorm", "rmcup"};

// The length of a delay "$<digits[.digit][*][/]>" at the start of text, or 0.
std::size_t delay_length(std::string_view text) {
  if (text.substr(0, 2) != "$<") return 0;
  std::size_t i = 2;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
    ++i;
    ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
  }
  while (i < text.size() && (text[i] == '*' || text[i] == '/')) ++i;
  return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

}  // namespace

std::string without_padding(std::string_view capability) {
  std::string plain;
  plain.reserve(capability.size());
  std::size_t i = 0;
  while (i < capability.size()) {
    if (const std::size_t skip = delay_length(capability.substr(i))) {
      i += skip;
    } else {
      plain += capability[i++];
    }
  }
  return plain;
}

std::string leave_screen_sequence() {
  std::string bytes;
  for (const char* name : leave_capabilities) {
    const char* value = tigetstr(const_cast<char*>(name));
    // tigetstr reports a capability that is not a string as (char*)-1.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) continue;
    bytes += without_padding(value);
  }
  return bytes;
}

}  // namespace chooser::console
