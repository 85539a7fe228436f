/*
 * Shares the items of a round between the caller and waiting helpers. run() sets up the round
 * under mutex_, wakes the helpers and joins in as thread 0, each thread drawing indices from next_
 * until they run out. The round's state is single, so rounds must not overlap or nest.
 */
#include "well/inference/work_team.h"

#include <algorithm>
#include <utility>

namespace well::inference {

WorkTeam::WorkTeam(unsigned threads) : size_(std::max(1u, threads)) {
  helpers_.reserve(size_ - 1);
  for (unsigned t = 1; t < size_; ++t) helpers_.emplace_back([this, t] { help(t); });
}

WorkTeam::~WorkTeam() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  helpers_.clear();  // joins
}

void WorkTeam::run(std::size_t items, const Task& task) {
  if (size_ == 1) {
    for (std::size_t i = 0; i < items; ++i) task(i, 0);
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    task_ = &task;
    items_ = items;
    next_.store(0, std::memory_order_relaxed);
    failure_ = nullptr;
    // Every helper checks in, even one that got no item, so none still reads the caller's task
    // once the wait ends.
    helpers_busy_ = size_ - 1;
    ++round_;
  }
  start_.notify_all();
  work(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return helpers_busy_ == 0; });
  task_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkTeam::work(unsigned thread) {
  for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < items_;
       i = next_.fetch_add(1, std::memory_order_relaxed)) {
    try {
      (*task_)(i, thread);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      // The items no thread has taken yet are left.
      next_.store(items_, std::memory_order_relaxed);
    }
  }
}

void WorkTeam::help(unsigned thread) {
  std::uint64_t seen = 0;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      // Comparing round numbers keeps a helper from entering the same round twice, and catches a
      // round given before it began to wait.
      start_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    work(thread);
    const std::lock_guard lock(mutex_);
    if (--helpers_busy_ == 0) done_.notify_one();
  }
}

}  // namespace well::inference
