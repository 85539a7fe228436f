/*
 * Computes the models of a grid on several threads and writes their rows in grid order from the
 * calling thread. Workers take indexes from a shared counter, compute without the lock and leave
 * the rows in a ring of slots; the caller empties the slots in order and keeps the least misfit.
 * One mutex guards the ring, the counts of points and workers, and the failure. The first
 * exception stops the run and is rethrown to the caller once the threads have ended.
 */
#include "well/study/sweep.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/study/sweep_rows.h"
#include "well/study/well_view.h"

namespace well::study {

SweepOutcome run_sweep(const WellFile& file, const ModelOptions& options, RoLaw law,
                       const SweepRun& run, std::ostream& out, std::ostream* misfit_out) {
  const bool with_misfit = measurement_count(file) > 0;
  if (!with_misfit) misfit_out = nullptr;
  out << sweep_csv_header(run.spec) << text::csv_line_end;
  if (misfit_out) *misfit_out << misfit_csv_header(run.spec) << text::csv_line_end;
  SweepOutcome outcome;
  if (run.keep_misfits) outcome.misfits.reserve(run.size());
  const std::size_t total = run.size();
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // At least one worker, even for an empty range or a thread count of 0, and no more workers than
  // points.
  const unsigned workers =
      static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(run.threads, total)));

  // The rows of the points not yet written, in a ring of slots.
  const std::size_t window = std::max<std::size_t>(64, 16 * static_cast<std::size_t>(workers));
  // With 4 workers the ring has 64 slots, with 8 it has 128.
  std::vector<PointRows> rows(window);
  std::vector<char> ready(window, 0);
  std::size_t written = 0;  // points whose rows are out (guarded by mutex)
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable done_one;  // a slot was filled, or a worker ended
  std::condition_variable room;      // the writing moved on
  std::size_t finished_workers = 0;
  std::exception_ptr failure;

  const auto work = [&] {
    ModelBuffers buffers;
    PointRows point;
    try {
      for (std::size_t i = next++; i < total; i = next++) {
        {
          std::unique_lock lock(mutex);
          // Within this distance no two unwritten points share a slot, so i % window cannot hit
          // rows still waiting. The failure test frees the workers once the writing has stopped.
          room.wait(lock, [&] { return i < written + window || failure; });
          if (failure) break;
        }
        point_rows(file, options, law, run.spec, sweep_point(run.spec, run.range.begin + i),
                   with_misfit, buffers, point);
        std::lock_guard lock(mutex);
        // The swap hands back the slot's old strings, whose memory the next point can reuse.
        std::swap(rows[i % window], point);
        ready[i % window] = 1;
        done_one.notify_one();
      }
    } catch (...) {
      std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      room.notify_all();
    }
    // Reached after a failure too: the caller leaves its loop only when this count equals the
    // number of workers.
    std::lock_guard lock(mutex);
    ++finished_workers;
    done_one.notify_one();
  };

  // Declared after the state the workers refer to, so that the threads are joined before that
  // state is destroyed.
  std::vector<std::jthread> pool;
  pool.reserve(workers);
  for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);

  PointRows point;
  std::unique_lock lock(mutex);
  while (true) {
    // The timeout covers a notification sent while the caller was busy writing, and keeps progress
    // coming during long models.
    done_one.wait_for(lock, std::chrono::milliseconds(100));
    while (written < total && ready[written % window] && !failure) {
      std::swap(point, rows[written % window]);
      ready[written % window] = 0;
      // An index in the whole grid, not in the shard: with range.begin 147 and 3 points already
      // written it is 150.
      const std::size_t index = run.range.begin + written;
      ++written;
      room.notify_all();
      // The rows are out of the ring by now, so the workers can go on during the slow writes.
      lock.unlock();
      try {
        out << point.sweep;
        if (misfit_out) *misfit_out << point.misfit;
      } catch (...) {
        // A write that fails (a full device) ends the sweep here: the
        // workers stop at their next point.
        lock.lock();
        if (!failure) failure = std::current_exception();
        room.notify_all();
        break;
      }
      // The least misfit that is a number, the first of the grid to have it.
      if (std::isfinite(point.combined) &&
          (!outcome.best || point.combined < outcome.best_misfit)) {
        outcome.best = index;
        outcome.best_misfit = point.combined;
      }
      if (run.keep_misfits) outcome.misfits.push_back(point.combined);
      lock.lock();
    }
    // Read under the same lock as the last test of the ring, so without a failure no rows are left
    // when it is true.
    const bool all_done = finished_workers == workers;
    if (run.progress) {
      const std::size_t count = written;
      lock.unlock();
      run.progress(count, seconds());
      lock.lock();
    }
    if (all_done) break;
  }
  lock.unlock();
  pool.clear();
  if (failure) std::rethrow_exception(failure);
  return outcome;
}

SweepRun sweep_run(const SweepSpec& spec, const Shard& shard, unsigned threads) {
  return {spec, shard_range(sweep_point_count(spec), shard), threads, false, {}};
}

namespace {

std::string number(double value) {
  return text::rounded_text(value, 4);
}

}  // namespace

std::string sweep_report(const WellFile& file, const SweepRun& run, const Shard& shard,
                         const SweepOutcome& outcome, std::string_view misfit_file) {
  std::string line = "Best of ";
  if (shard.count > 1)
    line += "shard " + std::to_string(shard.index) + "/" + std::to_string(shard.count) + " of ";
  line += "the sweep: ";
  const std::string models = std::to_string(run.size()) + (run.size() == 1 ? " model" : " models");
  if (!outcome.best)
    return line + "none, no model gives a misfit that is a number (" + models + ")\n";
  // The best point is a grid index already; adding range.begin would name a wrong point.
  line += point_text(run.spec, sweep_point(run.spec, *outcome.best), file);
  return line + " (misfit " + number(outcome.best_misfit) + "; " + models + ", the " +
         (run.spec.axes.size() > 1 ? "surface" : "curve") + " in " + std::string(misfit_file) +
         ")\n";
}

}  // namespace well::study
