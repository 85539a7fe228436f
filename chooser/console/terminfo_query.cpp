#include "chooser/console/terminfo_query.h"

#include <curses.h>
#include <term.h>

namespace chooser::console {
namespace {

// tigetstr reports a capability that is not a string as (char*)-1.
bool has_string(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return value != nullptr && value != reinterpret_cast<char*>(-1) && *value != '\0';
}

}  // namespace

bool has_alternate_screen() {
  return has_string("smcup");
}

TerminalType check_terminal_type(const char* type, int fd) {
  int found = 0;
  if (setupterm(type, fd, &found) != OK) {
    // Found but refused by the library: a hard-copy or generic type.
    return found == 1 ? TerminalType::unaddressed : TerminalType::unknown;
  }
  const bool addressed = has_string("cup") && tigetflag(const_cast<char*>("hc")) <= 0;
  del_curterm(cur_term);
  return addressed ? TerminalType::usable : TerminalType::unaddressed;
}

}  // namespace chooser::console
