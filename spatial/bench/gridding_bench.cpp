// The cross-validated table of the six methods on 10,000 points, and its
// parts: the variogram fit, each method by blocks, kriging left one out.
// The nearest neighbour by blocks, the cheapest method, is the baseline the
// others are read against.
#include <benchmark/benchmark.h>

#include "spatial/bench/bench_points.h"
#include "spatial/cross_validation.h"
#include "spatial/variogram.h"

namespace {

using namespace spatial;

const Points& points_10k() {
  static const Points points = bench_points(10000);
  return points;
}

const GridderSettings& settings_10k() {
  static const GridderSettings settings =
      default_settings(points_10k(), fit_variogram(points_10k()));
  return settings;
}

const CrossValidationSettings& blocks_10k() {
  static const CrossValidationSettings blocks =
      default_cross_validation(points_10k(), fit_variogram(points_10k()));
  return blocks;
}

// What the report does: the variogram, the settings, the whole table.
void BM_CrossValidatedTable(benchmark::State& state) {
  for (auto _ : state) {
    const auto fit = fit_variogram(points_10k());
    const auto table =
        cross_validate(points_10k(), Folds::blocks, default_settings(points_10k(), fit),
                       default_cross_validation(points_10k(), fit));
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK(BM_CrossValidatedTable)->Unit(benchmark::kMillisecond);

void BM_VariogramFit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(fit_variogram(points_10k()).best.range);
}
BENCHMARK(BM_VariogramFit)->Unit(benchmark::kMillisecond);

void BM_MethodByBlocks(benchmark::State& state) {
  const auto method = static_cast<Method>(state.range(0));
  state.SetLabel(std::string(method_info(method).name));
  const auto& settings = settings_10k();  // the fit outside the timing
  const auto& blocks = blocks_10k();
  for (auto _ : state)
    benchmark::DoNotOptimize(cross_validate(method, points_10k(), Folds::blocks, settings, blocks));
}
BENCHMARK(BM_MethodByBlocks)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_MethodLeaveOneOut(benchmark::State& state) {
  const auto method = static_cast<Method>(state.range(0));
  state.SetLabel(std::string(method_info(method).name));
  const auto& settings = settings_10k();
  for (auto _ : state)
    benchmark::DoNotOptimize(cross_validate(method, points_10k(), Folds::loo, settings));
}
BENCHMARK(BM_MethodLeaveOneOut)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
