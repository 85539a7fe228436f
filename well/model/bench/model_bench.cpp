// The model of a well of 20 units over 200 Myr (mixed lithologies, two
// erosions, a hiatus, two regimes of gradients or of heat flows): the whole
// model, and temperatures alone on a kept burial, each also with the TTI and
// Easy%Ro of every horizon, into a reused result as a sweep runs it. The
// ratio of temperatures alone to the whole model, each with maturity, is
// what a fit of thermal options gains. And the misfit of the well's
// measurements (the model run with its probes, once), as a fit runs it,
// beside the model alone.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <variant>

#include "well/maturity/horizon_maturity.h"
#include "well/model/bench/twenty_unit_well.h"
#include "well/model/calibration.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace {

using namespace well;

WellFile well(bool heatflow) {
  return std::get<WellFile>(parse_well_file(bench::twenty_unit_well(heatflow)));
}

// What a model costs, run after run into one result as a sweep runs it:
// the whole model (the burial built every time, as for a change of the
// burial's options), or temperatures alone on the burial kept (a change of
// a thermal option), each with or without the TTI and Easy%Ro of every
// horizon.
enum class Run { whole, temperatures };

// The factor on the well's kind of regime, alternated between two values:
// the temperatures change at every model, alike in every case (the cost of
// the maturity grows with the temperatures).
void alternate_factor(bool heatflow, std::size_t model, ModelOptions& options) {
  (heatflow ? options.heatflow_factor : options.gradient_factor) = model % 2 == 0 ? 1.0 : 1.1;
}

void run_models(benchmark::State& state, Run run, bool maturity) {
  const bool heatflow = state.range(0) != 0;
  const WellFile w = well(heatflow);
  ModelOptions options;
  options.max_step_myr = static_cast<double>(state.range(1));
  WellResult result;
  HorizonMaturity ripeness;
  const RoLaw law = ro_laws().front().law;
  model_well(w, options, result);
  const std::size_t burials = result.workspace.burials;
  std::size_t models = 0;
  for (auto _ : state) {
    alternate_factor(heatflow, models, options);
    if (run == Run::whole) result.workspace.burial_well = nullptr;  // the kept burial forgotten
    model_well(w, options, result);
    ++models;
    benchmark::DoNotOptimize(result.horizons.data());
    if (!maturity) continue;
    for (const auto& h : result.horizons) {
      horizon_maturity(h.path, law, ripeness);
      benchmark::DoNotOptimize(ripeness.points.data());
    }
  }
  state.counters["horizons"] = static_cast<double>(result.horizons.size());
  state.counters["points"] = static_cast<double>(result.horizons.back().path.size());
  // 1 for the whole model, 0 for temperatures alone.
  state.counters["burials/model"] =
      static_cast<double>(result.workspace.burials - burials) / static_cast<double>(models);
  state.counters["models/s"] =
      benchmark::Counter(static_cast<double>(models), benchmark::Counter::kIsRate);
}

void BM_BurialAndTemperature(benchmark::State& state) {
  run_models(state, Run::whole, false);
}
void BM_TemperaturesOnly(benchmark::State& state) {
  run_models(state, Run::temperatures, false);
}
void BM_WholeModelWithMaturity(benchmark::State& state) {
  run_models(state, Run::whole, true);
}
void BM_TemperaturesWithMaturity(benchmark::State& state) {
  run_models(state, Run::temperatures, true);
}

// Each case on both wells (gradients, heat flows), in 1 Myr steps; the
// whole model with maturity also in 2 Myr steps.
void on_both_wells(benchmark::internal::Benchmark* b) {
  b->ArgNames({"heatflow", "max_step_myr"})->Args({0, 1})->Args({1, 1});
  b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_BurialAndTemperature)->Apply(on_both_wells);
BENCHMARK(BM_TemperaturesOnly)->Apply(on_both_wells);
BENCHMARK(BM_WholeModelWithMaturity)->Apply(on_both_wells)->Args({0, 2});
BENCHMARK(BM_TemperaturesWithMaturity)->Apply(on_both_wells);

// The well with its measurements (twenty_unit_measurements).
void BM_Misfit(benchmark::State& state) {
  const std::string text = bench::twenty_unit_well(false) + bench::twenty_unit_measurements();
  const WellFile w = std::get<WellFile>(parse_well_file(text));
  const RoLaw law = ro_laws().front().law;
  for (auto _ : state) benchmark::DoNotOptimize(misfit(w, ModelOptions{}, law).combined);
}
BENCHMARK(BM_Misfit)->Unit(benchmark::kMicrosecond);

}  // namespace
