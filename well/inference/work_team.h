// A fixed team of threads that run rounds of numbered tasks: the caller's
// thread and `threads - 1` helpers started once and kept for every round,
// so that a round of a few model runs costs no thread start.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace well::inference {

class WorkTeam {
 public:
  // Task(item, thread): one item of a round, on thread 0..size()-1.
  using Task = std::function<void(std::size_t item, unsigned thread)>;

  // A team of `threads` threads (0 is taken as 1); the helpers wait until
  // a round is given.
  explicit WorkTeam(unsigned threads);
  ~WorkTeam();
  WorkTeam(const WorkTeam&) = delete;
  WorkTeam& operator=(const WorkTeam&) = delete;

  unsigned size() const { return size_; }

  // Runs task(i, thread) once for each i in [0, items), the items taken in
  // turn by whichever thread is free, the caller's thread (thread 0) among
  // them; returns when all are done. When a task throws, the items not yet
  // taken are left and the first exception is rethrown here; the team can
  // run further rounds.
  void run(std::size_t items, const Task& task);

 private:
  void work(unsigned thread);
  void help(unsigned thread);

  unsigned size_;
  std::mutex mutex_;
  std::condition_variable start_;  // a round was given, or the team ends
  std::condition_variable done_;   // a helper finished its part of a round
  std::uint64_t round_ = 0;        // rounds given (guarded by mutex_)
  unsigned helpers_busy_ = 0;      // helpers still in the round (guarded)
  bool stopping_ = false;          // guarded
  const Task* task_ = nullptr;     // the round's task and size, set under
  std::size_t items_ = 0;          // mutex_ before the round is given
  std::atomic<std::size_t> next_{0};
  std::exception_ptr failure_;  // guarded
  std::vector<std::jthread> helpers_;
};

}  // namespace well::inference
