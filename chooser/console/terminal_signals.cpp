#include "chooser/console/terminal_signals.h"

namespace chooser::console {
namespace {

constexpr int handled[] = {SIGINT, SIGTERM, SIGHUP};

// The one piece of state a signal handler may set.
volatile std::sig_atomic_t pending_signal = 0;

extern "C" void note_signal(int signal_number) {
  pending_signal = signal_number;
}

}  // namespace

SignalGuard::SignalGuard() {
  pending_signal = 0;
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a waiting read returns at once
  for (int i = 0; i < 3; ++i) sigaction(handled[i], &action, &previous_[i]);
}

SignalGuard::~SignalGuard() {
  for (int i = 0; i < 3; ++i) sigaction(handled[i], &previous_[i], nullptr);
}

int SignalGuard::take_pending() {
  const int signal_number = pending_signal;
  pending_signal = 0;
  return signal_number;
}

}  // namespace chooser::console
