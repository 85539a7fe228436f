#include "fmtio/committed_files.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>

#include "fmtio/fmtio.h"

namespace fmtio {

namespace {

struct CommittedSlot {
  std::atomic<int> fd{-1};
  std::atomic<std::int64_t> length{0};
};

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

// More than the program ever has open (three output files at most).
constexpr std::size_t slot_count = 32;

// File scope because a signal handler, which takes no argument, must reach
// it: lock-free atomics only. Filled in-process too (tests, fuzzing), where
// no handler reads it.
std::array<CommittedSlot, slot_count> committed_slots;

extern "C" void cut_files_and_end(int signal_number) {
  cut_committed_files();
  // The handler was installed to run once (SA_RESETHAND): the signal raised
  // again takes its default action as soon as the handler returns, and the
  // process ends with the status that signal gives.
  std::raise(signal_number);
}

}  // namespace

int claim_committed_slot(int fd) {
  for (std::size_t k = 0; k < committed_slots.size(); ++k) {
    int free = -1;
    // A released slot already has length 0.
    if (committed_slots[k].fd.compare_exchange_strong(free, fd)) return static_cast<int>(k);
  }
  return -1;
}

void commit_length(int slot, std::int64_t length) {
  if (slot < 0) return;
  committed_slots[static_cast<std::size_t>(slot)].length.store(length);
}

void release_committed_slot(int slot) {
  if (slot < 0) return;
  CommittedSlot& s = committed_slots[static_cast<std::size_t>(slot)];
  s.fd.store(-1);
  s.length.store(0);
}

void cut_committed_files() noexcept {
  for (const CommittedSlot& s : committed_slots) {
    const int fd = s.fd.load();
    if (fd >= 0) static_cast<void>(::ftruncate(fd, static_cast<off_t>(s.length.load())));
  }
}

void cut_files_on_signals() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    // A signal ignored when the program was started (nohup, a background
    // job) stays ignored.
    if (::sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
      continue;
    }
    action = {};
    action.sa_handler = cut_files_and_end;
    ::sigemptyset(&action.sa_mask);
    for (const int other : {SIGINT, SIGTERM, SIGHUP}) ::sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace fmtio
