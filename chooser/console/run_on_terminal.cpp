// Running a program on the real terminal: the checks before the screen is
// taken, the ncursesw session, and the terminal given back as it was found
// at every end.
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/final_text.h"
#include "console/terminal.h"
#include "console/terminal_device.h"
#include "console/terminal_signals.h"
#include "console/terminfo_query.h"

namespace console {
namespace {

constexpr int escape_delay_ms = 25;
constexpr int start_failure_status = 1;

bool too_small(int rows, int cols) {
  return rows < screen_rows || cols < screen_cols;
}

void report_size(int rows, int cols) {
  std::fprintf(stderr, "Terminal too small: %dx%d needed, %dx%d found (columns x rows).\n",
               screen_cols, screen_rows, cols, rows);
}

// The ncursesw session: set up in the constructor, the terminal restored in
// the destructor whatever way the program ends.
class Session {
 public:
  explicit Session(SCREEN* screen) : screen_(screen) {
    raw();  // Ctrl-C, Ctrl-S, Ctrl-Z and Ctrl-D come as keys
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(escape_delay_ms);
    curs_set(0);
  }
  ~Session() {
    curs_set(1);
    endwin();
    delscreen(screen_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  SCREEN* screen_;
};

// The last screen, held back by the device, is sent only to a terminal
// without a screen of its own for full-screen programs: there it stays
// after the end. Otherwise that screen would be gone at once, and its text
// is printed again on the normal screen instead.
void keep_last_screen(TerminalDevice& device) {
  if (!has_alternate_screen()) device.present();
}

}  // namespace

int run_on_terminal(const std::function<void(Console&)>& program, const TerminalOptions& options) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs(
        "This program needs a terminal: its standard input and output must both be a "
        "terminal.\n",
        stderr);
    return start_failure_status;
  }
  std::setlocale(LC_ALL, "");

  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
      too_small(size.ws_row, size.ws_col)) {
    report_size(size.ws_row, size.ws_col);
    return start_failure_status;
  }

  SignalGuard signals;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
      std::fputs("This program needs the terminal type in TERM, which is not set.\n", stderr);
    } else {
      std::fprintf(stderr, "This program cannot drive the terminal type \"%s\".\n", type);
    }
    return start_failure_status;
  }

  std::optional<Session> session(std::in_place, screen);
  if (too_small(LINES, COLS)) {
    const int rows = LINES;
    const int cols = COLS;
    session.reset();
    report_size(rows, cols);
    return start_failure_status;
  }

  int status = 0;
  Screen last{};
  try {
    TerminalDevice device(options);
    Console console(device);
    try {
      program(console);
    } catch (const ProgramEnd& end) {
      status = end.status;
    }
    last = console.screen();
    keep_last_screen(device);
  } catch (const ProgramEnd& end) {
    status = end.status;  // a signal during start-up
  } catch (...) {
    session.reset();  // the terminal back first, then the error goes on
    throw;
  }
  const bool reprint = has_alternate_screen();
  session.reset();
  if (reprint) {
    std::fputs(final_text(last).c_str(), stdout);
    std::fflush(stdout);
  }
  return status;
}

int run_on_terminal(const std::function<void(Console&)>& program) {
  return run_on_terminal(program, TerminalOptions{});
}

}  // namespace console
