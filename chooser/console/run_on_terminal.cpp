// Running a program on the real terminal: the checks before the screen is
// taken, the ncursesw session, and the terminal given back as it was found
// at every end.
#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "chooser/console/escape_keys.h"
#include "chooser/console/final_text.h"
#include "chooser/console/leave_sequence.h"
#include "chooser/console/terminal.h"
#include "chooser/console/terminal_checks.h"
#include "chooser/console/terminal_device.h"
#include "chooser/console/terminal_rescue.h"
#include "chooser/console/terminal_signals.h"
#include "chooser/console/terminfo_query.h"

namespace chooser::console {
namespace {

constexpr int start_failure_status = 1;

// The ncursesw session: set up in the constructor, the terminal restored in
// the destructor whatever way the program ends; a fatal signal leaves the
// screen through the rescue meanwhile.
class Session {
 public:
  Session(SCREEN* screen, TerminalRescue& rescue) : screen_(screen), rescue_(rescue) {
    rescue_.screen_taken(leave_screen_sequence());
    raw();  // Ctrl-C, Ctrl-S, Ctrl-Z and Ctrl-D come as keys
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_up_escape_keys();
    curs_set(0);
  }
  ~Session() {
    curs_set(1);
    endwin();
    rescue_.screen_left();
    delscreen(screen_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  SCREEN* screen_;
  TerminalRescue& rescue_;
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

  if (!terminal_fit_for_screen()) return start_failure_status;

  TerminalRescue rescue;
  SignalGuard signals;
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    std::fprintf(stderr, "This program cannot drive the terminal type \"%s\".\n",
                 std::getenv("TERM"));
    return start_failure_status;
  }

  std::optional<Session> session(std::in_place, screen, rescue);
  if (!holds_screen(LINES, COLS)) {
    const int rows = LINES;
    const int cols = COLS;
    session.reset();
    report_too_small(rows, cols);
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
    std::fputs(final_text_for_terminal(last).c_str(), stdout);
    std::fflush(stdout);
  }
  return status;
}

int run_on_terminal(const std::function<void(Console&)>& program) {
  return run_on_terminal(program, TerminalOptions{});
}

}  // namespace chooser::console
