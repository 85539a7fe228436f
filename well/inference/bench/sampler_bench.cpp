// What the ensemble sampler and the diagnostics of its chains cost. The
// sampler beside its target: 32 walkers in 4
// dimensions for 30 steps on a trivial target (a Gaussian) and on one that
// costs some 100 us (work 30000 on this machine), the low end of a whole well model, on 1, 4 and 8
// threads. Each iteration also runs the target alone, on one thread, for as
// many evaluations (the baseline, side by side): vs_target is the sampler's
// wall time over the baseline's, so that 1 + overhead shows on one thread
// and the gain of the threads on several; the per-evaluation times in us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <span>
#include <vector>

#include "well/inference/chain_diagnostics.h"
#include "well/inference/ensemble_sampler.h"

namespace {

using namespace well::inference;

constexpr std::size_t walkers = 32;
constexpr std::size_t dims = 4;
constexpr std::size_t steps = 30;

// A Gaussian after `work` rounds of a dependent multiply-add, as a stand-in
// for a model's cost.
double busy_target(std::span<const double> x, long work) {
  double sum = 0;
  for (const double v : x) sum += v * v;
  double spin = sum;
  for (long i = 0; i < work; ++i) {
    spin = spin * 0.999999 + 1e-9;
    benchmark::DoNotOptimize(spin);
  }
  return -0.5 * sum + 0 * spin;
}

void BM_SamplerBesideItsTarget(benchmark::State& state) {
  const long work = state.range(0);
  const auto threads = static_cast<unsigned>(state.range(1));
  const LogTarget target = [work](std::span<const double> x, std::span<double>, unsigned) {
    return busy_target(x, work);
  };
  std::vector<double> initial(walkers * dims);
  for (std::size_t i = 0; i < initial.size(); ++i)
    initial[i] = 0.1 * std::sin(1.7 * static_cast<double>(i));
  const std::size_t evaluations = walkers * (steps + 1);

  using clock = std::chrono::steady_clock;
  double sampler_seconds = 0;
  double target_seconds = 0;
  double accepted = 0;
  for (auto _ : state) {
    const auto start = clock::now();
    const Chain chain = run_ensemble(target, initial, 0, {walkers, steps, 2.0, 1, threads});
    const auto end = clock::now();
    benchmark::DoNotOptimize(chain.position.data());
    accepted = chain.acceptance_rate();

    state.PauseTiming();
    const auto baseline_start = clock::now();
    double sum = 0;
    for (std::size_t e = 0; e < evaluations; ++e) {
      sum +=
          busy_target(std::span<const double>(initial).subspan((e % walkers) * dims, dims), work);
    }
    benchmark::DoNotOptimize(sum);
    const auto baseline_end = clock::now();
    state.ResumeTiming();

    sampler_seconds += std::chrono::duration<double>(end - start).count();
    target_seconds += std::chrono::duration<double>(baseline_end - baseline_start).count();
  }
  const double runs = static_cast<double>(state.iterations()) * static_cast<double>(evaluations);
  state.counters["sampler_us"] = 1e6 * sampler_seconds / runs;
  state.counters["target_us"] = 1e6 * target_seconds / runs;
  state.counters["vs_target"] = sampler_seconds / target_seconds;
  state.counters["acceptance"] = accepted;
}
BENCHMARK(BM_SamplerBesideItsTarget)
    ->ArgNames({"work", "threads"})
    ->ArgsProduct({{0, 30000}, {1, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The diagnostics of one quantity over 32 chains of 1,000 to 100,000 draws
// (AR(1), rho 0.9): the time per draw stays near flat as the chains grow
// (sorting and the Fourier transforms, N log N).
void BM_Diagnose(benchmark::State& state) {
  const std::size_t chains = 32;
  const auto length = static_cast<std::size_t>(state.range(0));
  std::mt19937_64 generator(5);
  std::normal_distribution<double> normal;
  std::vector<double> draws;
  for (std::size_t m = 0; m < chains; ++m) {
    double x = 0;
    for (std::size_t n = 0; n < length; ++n) draws.push_back(x = 0.9 * x + normal(generator));
  }
  for (auto _ : state) {
    const ChainDiagnostics d = diagnose(draws, chains);
    benchmark::DoNotOptimize(d.ess_bulk);
  }
  // Seconds per draw (shown with an SI prefix: 50n is 50 ns).
  state.counters["per_draw"] = benchmark::Counter(
      static_cast<double>(draws.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Diagnose)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
