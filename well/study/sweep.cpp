#include "well/study/sweep.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "text/csv_record.h"
#include "text/number_text.h"

namespace well::study {

namespace {

const char* measure_name(Measure measure) {
  return measure == Measure::tti ? "tti" : "ro_easy_pct";
}

}  // namespace

void sweep_rows(const WellFile& file, const ModelOptions& options, RoLaw law,
                const StudyParameter& parameter, double value, ModelBuffers& buffers,
                std::string& rows) {
  ModelOptions with_value = options;
  apply_value(parameter, value, with_value);
  model_well(file, with_value, buffers.result);
  std::string prefix;
  text::append_csv_field(prefix, parameter_name(parameter));
  prefix += ',';
  prefix += text::shortest_text(value);
  prefix += ',';
  for (const HorizonPath& horizon : buffers.result.horizons) {
    horizon_maturity(horizon.path, law, buffers.maturity);
    for (const Crossing& crossing : buffers.maturity.crossings) {
      rows += prefix;
      text::append_csv_field(rows, horizon.name);
      rows += ',';
      rows += measure_name(crossing.threshold.measure);
      rows += ',';
      rows += text::shortest_text(crossing.threshold.value);
      rows += ',';
      if (crossing.time_ma) rows += text::fixed_text(*crossing.time_ma, crossing_decimals);
      rows += text::csv_line_end;
    }
  }
}

void run_sweep(const WellFile& file, const ModelOptions& options, RoLaw law, const SweepRun& run,
               std::ostream& out) {
  out << sweep_csv_header << text::csv_line_end;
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

namespace {

// The first horizon and time of the model with the value at which the TTI
// is no longer a 32-bit real, in words; nothing when there is none.
std::optional<std::string> tti_overflow(const WellFile& file, const ModelOptions& options,
                                        const StudyParameter& parameter, double value) {
  ModelOptions with_value = options;
  apply_value(parameter, value, with_value);
  const WellResult model = model_well(file, with_value);
  HorizonMaturity maturity;
  for (const HorizonPath& horizon : model.horizons) {
    horizon_maturity(horizon.path, RoLaw::waples_1980, maturity);
    for (std::size_t k = 0; k < maturity.points.size(); ++k) {
      if (std::isfinite(maturity.points[k].tti)) continue;
      return "the TTI of horizon " + horizon.name + " passes " +
             text::shortest_text(std::numeric_limits<float>::max()) +
             ", the largest 32-bit real, at " + text::shortest_text(horizon.path[k].time_ma) +
             " Ma: the path is far hotter or longer than a basin's";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<StudyError> check_sweep_values(const SweepSpec& spec, const WellFile& file,
                                             const ModelOptions& options) {
  const std::size_t count = sweep_value_count(spec);
  const auto named = [&](double value) {
    return "--sweep " + parameter_name(spec.parameter) + " " + text::shortest_text(value) + ": ";
  };
  for (const std::size_t end : {std::size_t{0}, count - 1}) {
    ModelOptions with_value = options;
    apply_value(spec.parameter, sweep_value(spec, end), with_value);
    if (const auto error = check_options(file, with_value))
      return StudyError{1, named(sweep_value(spec, end)) + describe(*error)};
  }
  if (!tti_overflow(file, options, spec.parameter, sweep_value(spec, count - 1))) return {};
  // The first value that overflows: the last does, and every one after a
  // value that does.
  std::size_t good = 0, bad = count - 1;
  if (tti_overflow(file, options, spec.parameter, sweep_value(spec, 0))) bad = 0;
  while (bad > good + 1) {
    const std::size_t middle = good + (bad - good) / 2;
    (tti_overflow(file, options, spec.parameter, sweep_value(spec, middle)) ? bad : good) = middle;
  }
  const double value = sweep_value(spec, bad);
  return StudyError{1, named(value) + *tti_overflow(file, options, spec.parameter, value)};
}

std::vector<double> shard_values(const SweepSpec& spec, const Shard& shard) {
  const IndexRange range = shard_range(sweep_value_count(spec), shard);
  std::vector<double> values;
  values.reserve(range.end - range.begin);
  for (std::size_t i = range.begin; i < range.end; ++i) values.push_back(sweep_value(spec, i));
  return values;
}

}  // namespace well::study
