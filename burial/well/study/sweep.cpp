#include "sweep.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "number_text.h"
#include "study_csv.h"

namespace burial::well::study {

namespace {

const char* measure_name(Measure measure) {
  return measure == Measure::tti ? "tti" : "ro_easy_pct";
}

}  // namespace

void sweep_rows(const WellFile& file, const ModelOptions& options, RoLaw law,
                const StudyParameter& parameter, double value, ModelBuffers& buffers,
                std::string& rows) {
  ModelOptions with_value = options;
  apply_sweep_value(parameter, value, with_value);
  model_well(file, with_value, buffers.result);
  std::string prefix;
  append_field(prefix, sweep_name(parameter));
  prefix += ',';
  append_number(prefix, value);
  prefix += ',';
  for (const HorizonPath& horizon : buffers.result.horizons) {
    horizon_maturity(horizon.path, law, buffers.maturity);
    for (const Crossing& crossing : buffers.maturity.crossings) {
      rows += prefix;
      append_field(rows, horizon.name);
      rows += ',';
      rows += measure_name(crossing.threshold.measure);
      rows += ',';
      append_number(rows, crossing.threshold.value);
      rows += ',';
      if (crossing.time_ma) rows += fixed_text(*crossing.time_ma, crossing_decimals);
      rows += csv_line_end;
    }
  }
}

void run_sweep(const WellFile& file, const ModelOptions& options, RoLaw law, const SweepRun& run,
               std::ostream& out) {
  out << sweep_csv_header << csv_line_end;
  const std::size_t total = run.size();
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const unsigned workers =
      static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(run.threads, total)));

  // The rows of the values not yet written, in a ring of slots.
  const std::size_t window = std::max<std::size_t>(64, 16 * static_cast<std::size_t>(workers));
  std::vector<std::string> rows(window);
  std::vector<char> ready(window, 0);
  std::size_t written = 0;  // values whose rows are out (guarded by mutex)
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable done_one;  // a slot was filled, or a worker ended
  std::condition_variable room;      // the writing moved on
  std::size_t finished_workers = 0;
  std::exception_ptr failure;

  const auto work = [&] {
    ModelBuffers buffers;
    std::string text;
    try {
      for (std::size_t i = next++; i < total; i = next++) {
        {
          std::unique_lock lock(mutex);
          room.wait(lock, [&] { return i < written + window || failure; });
          if (failure) break;
        }
        text.clear();
        sweep_rows(file, options, law, run.parameter, sweep_value(run.spec, run.range.begin + i),
                   buffers, text);
        std::lock_guard lock(mutex);
        rows[i % window].swap(text);
        ready[i % window] = 1;
        done_one.notify_one();
      }
    } catch (...) {
      std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      room.notify_all();
    }
    std::lock_guard lock(mutex);
    ++finished_workers;
    done_one.notify_one();
  };

  std::vector<std::jthread> pool;
  pool.reserve(workers);
  for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);

  std::string text;
  std::unique_lock lock(mutex);
  while (true) {
    done_one.wait_for(lock, std::chrono::milliseconds(100));
    while (written < total && ready[written % window] && !failure) {
      text.swap(rows[written % window]);
      ready[written % window] = 0;
      ++written;
      room.notify_all();
      lock.unlock();
      try {
        out << text;
      } catch (...) {
        // A write that fails (a full device) ends the sweep here: the
        // workers stop at their next value.
        lock.lock();
        if (!failure) failure = std::current_exception();
        room.notify_all();
        break;
      }
      lock.lock();
    }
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
}

SweepRun sweep_run(const SweepSpec& spec, const Shard& shard, unsigned threads) {
  return {spec.parameter, spec, shard_range(sweep_value_count(spec), shard), threads, {}};
}

std::vector<double> shard_values(const SweepSpec& spec, const Shard& shard) {
  const IndexRange range = shard_range(sweep_value_count(spec), shard);
  std::vector<double> values;
  values.reserve(range.end - range.begin);
  for (std::size_t i = range.begin; i < range.end; ++i) values.push_back(sweep_value(spec, i));
  return values;
}

}  // namespace burial::well::study
