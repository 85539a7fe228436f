#include "output/pending_paths.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <mutex>

namespace output {

namespace {

// A slot's path is written while it is claimed and read by the handler
// only once it is published.
enum SlotState : int { free_slot = 0, claimed = 1, published = 2 };

struct PendingSlot {
  std::atomic<int> state{free_slot};
  PendingKind kind = PendingKind::file;
  std::array<char, PATH_MAX> path{};
  std::atomic<unsigned long> order{0};  // when it was added: directories go newest first
};

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<unsigned long>::is_always_lock_free);

// More than a run ever has pending at once (six outputs of a run, a few
// directories made for them).
constexpr std::size_t slot_count = 64;

// File scope because a signal handler, which takes no argument, must reach
// them: lock-free atomics and plain data published through them only.
std::array<PendingSlot, slot_count> pending_slots;
std::atomic<unsigned long> pending_order{0};
std::atomic<int> holding{0};      // sections of HeldSignals now open
std::atomic<int> held_signal{0};  // a signal that came during one

constexpr std::array<int, 3> terminating_signals = {SIGINT, SIGTERM, SIGHUP};

[[noreturn]] void end_by(int signal_number) {
  remove_pending();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  ::sigemptyset(&action.sa_mask);
  ::sigaction(signal_number, &action, nullptr);
  // Raised again with its default action and let through (in its own
  // handler it is blocked), the signal ends the program with its status.
  ::raise(signal_number);
  sigset_t set;
  ::sigemptyset(&set);
  ::sigaddset(&set, signal_number);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  ::_exit(128 + signal_number);
}

extern "C" void on_terminating_signal(int signal_number) {
  if (holding.load() > 0) {
    int none = 0;
    held_signal.compare_exchange_strong(none, signal_number);
    return;
  }
  end_by(signal_number);
}

}  // namespace

int add_pending(std::string_view path, PendingKind kind) {
  if (path.size() >= PATH_MAX) return -1;
  for (std::size_t k = 0; k < pending_slots.size(); ++k) {
    PendingSlot& slot = pending_slots[k];
    int expected = free_slot;
    if (!slot.state.compare_exchange_strong(expected, claimed)) continue;
    slot.kind = kind;
    std::memcpy(slot.path.data(), path.data(), path.size());
    slot.path[path.size()] = '\0';
    slot.order.store(++pending_order);
    slot.state.store(published);
    return static_cast<int>(k);
  }
  return -1;
}

void drop_pending(int slot) {
  if (slot < 0) return;
  pending_slots[static_cast<std::size_t>(slot)].state.store(free_slot);
}

void remove_pending() noexcept {
  for (const PendingSlot& slot : pending_slots) {
    if (slot.state.load() == published && slot.kind == PendingKind::file) {
      ::unlink(slot.path.data());
    }
  }
  // Directories newest first: one made inside another goes before it.
  unsigned long below = ~0UL;
  while (true) {
    const PendingSlot* newest = nullptr;
    for (const PendingSlot& slot : pending_slots) {
      if (slot.state.load() != published || slot.kind != PendingKind::directory) continue;
      const unsigned long order = slot.order.load();
      if (order < below && (newest == nullptr || order > newest->order.load())) newest = &slot;
    }
    if (newest == nullptr) break;
    below = newest->order.load();
    ::rmdir(newest->path.data());
  }
}

void remove_pending_on_signals() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    for (const int signal_number : terminating_signals) {
      struct sigaction action {};
      if (::sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
        continue;
      }
      action = {};
      action.sa_handler = on_terminating_signal;
      ::sigemptyset(&action.sa_mask);
      for (const int other : terminating_signals) ::sigaddset(&action.sa_mask, other);
      ::sigaction(signal_number, &action, nullptr);
    }
  });
}

HeldSignals::HeldSignals() {
  ++holding;
}

HeldSignals::~HeldSignals() {
  if (--holding > 0) return;
  if (const int signal_number = held_signal.exchange(0); signal_number != 0) end_by(signal_number);
}

}  // namespace output
