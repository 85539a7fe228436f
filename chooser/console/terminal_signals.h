// The signals that end or interrupt a run on the terminal through the
// console: SIGINT (a user break from outside), SIGTERM and SIGHUP. The
// handler only notes the signal; the terminal device acts on it at its next
// look at the keyboard. The other signals that end the process put the
// terminal back from their handler (terminal_rescue.h).
#pragma once

#include <csignal>

namespace chooser::console {

class SignalGuard {
 public:
  SignalGuard();   // installs the handlers
  ~SignalGuard();  // puts the previous ones back
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // The signal noted since the last call, or 0; clears it.
  static int take_pending();

 private:
  struct sigaction previous_[3];
};

}  // namespace chooser::console
