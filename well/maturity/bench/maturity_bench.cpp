// The maturity of one path of 100 steps, and of 10,000 such paths with the
// buffers reused, as a sweep runs them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "well/maturity/bench/bench_paths.h"
#include "well/maturity/easy_ro.h"
#include "well/maturity/horizon_maturity.h"

namespace {

using well::HorizonMaturity;
using well::PathPoint;

void BM_OnePath(benchmark::State& state) {
  std::vector<PathPoint> path;
  // Path 5000 of 10000 heats at 0.2 + 0.8 x 0.5 = 0.6 C/Ma, the middle of the range.
  well::bench::bench_path(5000, 10000, path);
  // Declared outside the timed loop, so that later iterations can reuse what it has allocated.
  HorizonMaturity out;
  for (auto _ : state) {
    well::horizon_maturity(path, well::ro_laws()[0].law, out);
    // Keeps the compiler from dropping a result that nothing reads.
    benchmark::DoNotOptimize(out.points.data());
  }
}
BENCHMARK(BM_OnePath);

void BM_Paths(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<std::vector<PathPoint>> paths(count);
  // Built before the timed loop, so the cost of making the paths is not measured.
  for (std::size_t j = 0; j < count; ++j) well::bench::bench_path(j, count, paths[j]);
  HorizonMaturity out;
  for (auto _ : state) {
    for (const auto& path : paths) {
      well::horizon_maturity(path, well::ro_laws()[0].law, out);
      benchmark::DoNotOptimize(out.points.data());
    }
  }
  // The inverted rate is the time divided by count x 1e-6 per iteration, which is microseconds per
  // path: 0.05 s for 10,000 paths gives 0.05 / 0.01 = 5.
  state.counters["per_path_us"] = benchmark::Counter(
      static_cast<double>(count) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Paths)->Arg(10000)->Unit(benchmark::kMillisecond);

// Easy%Ro alone at every point, no crossings: the work of the NumPy side.
void BM_EasyRoPaths(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<std::vector<PathPoint>> paths(count);
  for (std::size_t j = 0; j < count; ++j) well::bench::bench_path(j, count, paths[j]);
  // One value for each path point, the size easy_ro_path requires of ro.
  std::vector<double> ro(well::bench::path_points);
  for (auto _ : state) {
    for (const auto& path : paths) {
      well::easy_ro_path(path, {}, ro, {});
      benchmark::DoNotOptimize(ro.data());
    }
  }
  state.counters["per_path_us"] = benchmark::Counter(
      static_cast<double>(count) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The same count as BM_Paths gives the same paths, so the two per_path_us figures compare
// directly.
BENCHMARK(BM_EasyRoPaths)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
