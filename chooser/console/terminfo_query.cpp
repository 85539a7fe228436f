#include "console/terminfo_query.h"

#include <curses.h>
#include <term.h>

namespace console {

bool has_alternate_screen() {
  char* enter = tigetstr(const_cast<char*>("smcup"));
  // tigetstr reports a capability that is not a string as (char*)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return enter != nullptr && enter != reinterpret_cast<char*>(-1) && *enter != '\0';
}

}  // namespace console
