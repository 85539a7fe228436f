#include "chooser/console/terminal_rescue.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <vector>

namespace chooser::console {
namespace {

struct FatalSignal {
  int number;
  // The kernel or abort() ends the process even when the signal was found
  // ignored, so the handler goes in whatever was found. The others get it
  // only over the default action: found ignored, they do not end the
  // process and stay ignored; found handled (a profiler's SIGPROF, set up
  // before main), the handler stays.
  bool ends_even_if_ignored;
};

// The signals whose default action ends the process, besides SIGINT,
// SIGTERM and SIGHUP; the real-time ones come on top (their numbers are
// known only at run time).
constexpr FatalSignal fatal_signals[] = {
    {SIGQUIT, false},   {SIGABRT, true},    {SIGUSR1, false}, {SIGUSR2, false}, {SIGALRM, false},
    {SIGPIPE, false},   {SIGVTALRM, false}, {SIGPROF, false}, {SIGXCPU, false}, {SIGXFSZ, false},
#ifdef SIGPOLL
    {SIGPOLL, false},
#endif
#ifdef SIGPWR
    {SIGPWR, false},
#endif
#ifdef SIGSTKFLT
    {SIGSTKFLT, false},
#endif
    {SIGSEGV, true},    {SIGBUS, true},     {SIGFPE, true},   {SIGILL, true},   {SIGTRAP, true},
    {SIGSYS, true},
};

std::vector<FatalSignal> all_fatal_signals() {
  std::vector<FatalSignal> all(std::begin(fatal_signals), std::end(fatal_signals));
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) all.push_back({number, false});
  return all;
}

constexpr int noted_descriptors[] = {STDIN_FILENO, STDOUT_FILENO};
constexpr std::size_t leave_capacity = 1024;  // far more than any terminal needs
constexpr std::size_t alternate_stack_size = std::size_t{64} * 1024;

// What the terminal was like when the program found it, and the bytes that
// leave the screen. A signal handler must reach it, so it lives at file
// scope; each part is written before the flag that lets the handler use it.
struct FoundTerminal {
  termios modes{};
  volatile std::sig_atomic_t modes_noted = 0;
  // O_NONBLOCK was cleared on the descriptor and is to be set again.
  volatile std::sig_atomic_t nonblocking_cleared[2] = {0, 0};
  char leave[leave_capacity] = {};
  std::size_t leave_length = 0;
  volatile std::sig_atomic_t screen_on = 0;
};

FoundTerminal found;

// Async-signal-safe: fcntl only.
void give_back_flags() {
  for (std::size_t i = 0; i < 2; ++i) {
    if (found.nonblocking_cleared[i] == 0) continue;
    found.nonblocking_cleared[i] = 0;
    const int flags = fcntl(noted_descriptors[i], F_GETFL);
    if (flags != -1) fcntl(noted_descriptors[i], F_SETFL, flags | O_NONBLOCK);
  }
}

// Async-signal-safe: write only.
void send_leave_bytes() {
  std::size_t sent = 0;
  while (sent < found.leave_length) {
    const ssize_t n = write(STDOUT_FILENO, found.leave + sent, found.leave_length - sent);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the terminal is gone or will not take more
    }
  }
}

// The handler of every fatal signal: the terminal back, then the signal
// again with its default action, which ends the process with its status.
extern "C" void rescue_and_end(int signal_number) {
  if (found.screen_on != 0) send_leave_bytes();
  // TCSANOW: waiting for the output to drain could hang on a dead terminal.
  if (found.modes_noted != 0) tcsetattr(STDIN_FILENO, TCSANOW, &found.modes);
  give_back_flags();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  raise(signal_number);
}

void clear_nonblocking() {
  for (std::size_t i = 0; i < 2; ++i) {
    // Standard input and output are often one open file: once cleared
    // through the first, the second is found blocking and left alone.
    const int flags = fcntl(noted_descriptors[i], F_GETFL);
    if (flags == -1 || (flags & O_NONBLOCK) == 0) continue;
    if (fcntl(noted_descriptors[i], F_SETFL, flags & ~O_NONBLOCK) == 0) {
      found.nonblocking_cleared[i] = 1;
    }
  }
}

}  // namespace

TerminalRescue::TerminalRescue() {
  found.screen_on = 0;
  found.modes_noted = 0;
  if (tcgetattr(STDIN_FILENO, &found.modes) == 0) found.modes_noted = 1;
  clear_nonblocking();

  alternate_stack_ = std::make_unique<char[]>(alternate_stack_size);
  stack_t stack{};
  stack.ss_sp = alternate_stack_.get();
  stack.ss_size = alternate_stack_size;
  stack_set_ = sigaltstack(&stack, &previous_stack_) == 0;

  struct sigaction action {};
  action.sa_handler = rescue_and_end;
  sigfillset(&action.sa_mask);  // nothing else runs while the terminal is put back
  action.sa_flags = SA_ONSTACK;
  for (const FatalSignal& fatal : all_fatal_signals()) {
    struct sigaction current {};
    if (sigaction(fatal.number, nullptr, &current) != 0) continue;
    if (current.sa_handler != SIG_DFL && !fatal.ends_even_if_ignored) continue;
    Installed entry{fatal.number, {}};
    if (sigaction(fatal.number, &action, &entry.previous) == 0) installed_.push_back(entry);
  }
}

TerminalRescue::~TerminalRescue() {
  for (const Installed& entry : installed_) sigaction(entry.number, &entry.previous, nullptr);
  if (stack_set_) sigaltstack(&previous_stack_, nullptr);
  found.screen_on = 0;
  found.modes_noted = 0;
  give_back_flags();
}

void TerminalRescue::screen_taken(std::string_view leave) {
  found.screen_on = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (leave.size() > leave_capacity) return;  // never half a sequence
  found.leave_length = leave.size();
  std::copy_n(leave.data(), leave.size(), found.leave);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  found.screen_on = 1;
}

void TerminalRescue::screen_left() {
  found.screen_on = 0;
}

}  // namespace chooser::console
