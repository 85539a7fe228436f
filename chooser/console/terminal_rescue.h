// The terminal given back as the program found it at every end: the normal
// end, a thrown error, and every signal that ends the process. Noted before
// the screen is taken: the terminal modes, and the file flags of standard
// input and output, of which O_NONBLOCK is cleared for the run (a flag that
// an earlier program left on the terminal would make every read fail at
// once). A signal that ends the process (SIGQUIT, SIGABRT, SIGUSR1, SIGUSR2,
// SIGALRM, SIGPIPE, and the crashes SIGSEGV, SIGBUS, SIGFPE, SIGILL) finds
// its handler here: it leaves the screen with bytes prepared in advance,
// puts back the modes and flags, and ends the process with the signal's own
// status. SIGINT, SIGTERM and SIGHUP end the run through the console instead
// (see terminal_signals.h).
#pragma once

#include <csignal>
#include <memory>
#include <string_view>

namespace console {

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

  static constexpr int fatal_signal_count = 10;

 private:
  struct sigaction previous_[fatal_signal_count];
  bool installed_[fatal_signal_count] = {};
  // An alternate stack, so that a stack overflow still reaches the handler.
  std::unique_ptr<char[]> alternate_stack_;
  stack_t previous_stack_{};
  bool stack_set_ = false;
};

}  // namespace console
