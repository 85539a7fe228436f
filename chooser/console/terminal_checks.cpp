#include "chooser/console/terminal_checks.h"

#include <curses.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "chooser/console/console.h"
#include "chooser/console/terminal_size.h"
#include "chooser/console/terminfo_query.h"

namespace chooser::console {
namespace {

bool type_can_be_driven() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    std::fputs("This program needs the terminal type in TERM, which is not set.\n", stderr);
    return false;
  }
  switch (check_terminal_type(type, STDOUT_FILENO)) {
    case TerminalType::usable:
      return true;
    case TerminalType::unknown:
      std::fprintf(stderr, "This program cannot drive the terminal type \"%s\".\n", type);
      return false;
    case TerminalType::unaddressed:
      std::fprintf(
          stderr,
          "This program cannot drive the terminal type \"%s\": it cannot move the cursor.\n", type);
      return false;
  }
  return false;
}

bool size_holds_screen() {
  const auto reported = reported_size(STDOUT_FILENO);
  const auto size = known_size(reported, std::getenv("LINES"), std::getenv("COLUMNS"));
  if (!size) {
    std::fprintf(stderr,
                 "Terminal size unknown: %dx%d needed (columns x rows), and the terminal reports "
                 "no size; LINES and COLUMNS can give it.\n",
                 screen_cols, screen_rows);
    return false;
  }
  if (!holds_screen(size->rows, size->cols)) {
    report_too_small(size->rows, size->cols);
    return false;
  }
  // Where the terminal reports its size, that size holds, also after a
  // resize; LINES and COLUMNS count only for a terminal that reports none.
  use_env(TRUE);
  use_tioctl(reported ? TRUE : FALSE);
  return true;
}

}  // namespace

bool holds_screen(int rows, int cols) {
  return rows >= screen_rows && cols >= screen_cols;
}

void report_too_small(int rows, int cols) {
  std::fprintf(stderr, "Terminal too small: %dx%d needed, %dx%d found (columns x rows).\n",
               screen_cols, screen_rows, cols, rows);
}

bool terminal_fit_for_screen() {
  return type_can_be_driven() && size_holds_screen();
}

}  // namespace chooser::console
