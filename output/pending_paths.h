// The files and directories a run has made and not yet put in place, where
// a signal handler can reach them: a fixed table of lock-free slots. A
// run ended by SIGINT, SIGTERM or SIGHUP removes them (files first, then
// the directories, newest first) and ends with the signal's own status
// (128 + its number), so that it leaves neither temporaries nor a mixed
// set behind. While a set of files is being put in place the signal waits
// until the set is whole.
#pragma once

#include <string_view>

namespace output {

enum class PendingKind { file, directory };

// Takes a free slot for the path (removed by a signal from now on); -1 when
// all slots are taken or the path is too long: the path then stays.
int add_pending(std::string_view path, PendingKind kind);

// The path is in place, or removed already: a signal leaves it alone.
void drop_pending(int slot);

// Removes every pending path. Async-signal-safe.
void remove_pending() noexcept;

// Installs the handlers of SIGINT, SIGTERM and SIGHUP that remove the
// pending paths and end the program, once; a signal ignored when the
// program started (nohup, a background job) stays ignored.
void remove_pending_on_signals();

// While an object of this class lives, a terminating signal is held: its
// handler notes it, and the end of the section carries it out (the pending
// paths removed, the program ended by the signal).
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
};

}  // namespace output
