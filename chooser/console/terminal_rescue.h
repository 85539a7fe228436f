// The terminal given back as the program found it at every end: the normal
// end, a thrown error, and every signal that ends the process. Noted before
// the screen is taken: the terminal modes, and the file flags of standard
// input and output, of which O_NONBLOCK is cleared for the run (a flag that
// an earlier program left on the terminal would make every read fail at
// once). Every other signal whose default action ends the process (SIGQUIT,
// SIGABRT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, the timers and limits, the
// real-time signals, and the crashes SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS) finds its handler here: it leaves the screen with bytes
// prepared in advance, puts back the modes and flags, and ends the process
// with the signal's own status. SIGINT, SIGTERM and SIGHUP end the run
// through the console instead (see terminal_signals.h).
#pragma once

#include <csignal>
#include <memory>
#include <string_view>
#include <vector>

namespace chooser::console {

class TerminalRescue {
 public:
  TerminalRescue();   // notes the terminal, clears O_NONBLOCK, installs the handlers
  ~TerminalRescue();  // the flags and the handlers as they were found
  TerminalRescue(const TerminalRescue&) = delete;
  TerminalRescue& operator=(const TerminalRescue&) = delete;

  // Once the screen is taken: the bytes that leave it (see leave_sequence.h),
  // sent by a handler; until screen_left.
  void screen_taken(std::string_view leave);
  void screen_left();

 private:
  struct Installed {
    int number;
    struct sigaction previous;
  };
  std::vector<Installed> installed_;
  // An alternate stack, so that a stack overflow still reaches the handler.
  std::unique_ptr<char[]> alternate_stack_;
  stack_t previous_stack_{};
  bool stack_set_ = false;
};

}  // namespace chooser::console
