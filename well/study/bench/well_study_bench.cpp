// The whole model of a 20-unit well over 200 Myr (burial with compaction,
// temperatures, TTI and Easy%Ro of every horizon) on one core, and a sweep
// of 10,000 such models over the machine's cores; fits of one to three
// parameters of the example well beside one misfit of it, the search's
// time per model against the model's own.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "well/model/calibration.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/bench/counting_buffer.h"
#include "well/study/fit.h"
#include "well/study/sweep.h"
#include "well/study/sweep_rows.h"

namespace {

using namespace well;

WellFile bench_well() {
  std::ifstream in(WELL_STUDY_BENCH_WELL, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto parsed = parse_well_file(text);
  if (auto* error = std::get_if<WellFileError>(&parsed))
    throw std::runtime_error(WELL_STUDY_BENCH_WELL ": " + describe(*error));
  return std::get<WellFile>(parsed);
}

void BM_WholeModel(benchmark::State& state) {
  const WellFile well = bench_well();
  ModelOptions options;
  options.compaction = state.range(0) == 1 ? Compaction::porosity : Compaction::none;
  study::ModelBuffers buffers;
  double ro_base = 0;
  for (auto _ : state) {
    model_well(well, options, buffers.result);
    for (const HorizonPath& horizon : buffers.result.horizons) {
      horizon_maturity(horizon.path, RoLaw::waples_1980, buffers.maturity);
      benchmark::DoNotOptimize(buffers.maturity.points.data());
    }
    ro_base = buffers.maturity.points.back().ro_easy_pct;
  }
  state.counters["horizons"] = static_cast<double>(buffers.result.horizons.size());
  state.counters["points"] = static_cast<double>(buffers.result.horizons.back().path.size());
  state.counters["ro_base"] = ro_base;
  state.SetLabel(state.range(0) == 1 ? "porosity" : "none");
}
BENCHMARK(BM_WholeModel)->ArgName("porosity")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The burial and temperatures alone, for where the whole model's time goes.
void BM_BurialAndTemperatures(benchmark::State& state) {
  const WellFile well = bench_well();
  WellResult result;
  for (auto _ : state) {
    model_well(well, {}, result);
    benchmark::DoNotOptimize(result.horizons.data());
  }
}
BENCHMARK(BM_BurialAndTemperatures)->Unit(benchmark::kMicrosecond);

void BM_Sweep(benchmark::State& state) {
  const WellFile well = bench_well();
  const unsigned threads = state.range(0) == 0 ? std::max(1u, std::thread::hardware_concurrency())
                                               : static_cast<unsigned>(state.range(0));
  // 10,000 gradients from 20 to 39.998 C/km.
  const auto spec = std::get<study::SweepSpec>(study::parse_sweep_spec("gradient=20:39.998:0.002"));
  const study::SweepRun run = study::sweep_run(spec, {1, 1}, threads);
  study::bench::CountingBuffer counter;
  std::ostream out(&counter);
  for (auto _ : state) study::run_sweep(well, {}, RoLaw::waples_1980, run, out);
  const double models = static_cast<double>(run.size());
  state.counters["models"] = models;
  state.counters["threads"] = threads;
  state.counters["models_per_s"] =
      benchmark::Counter(models, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["models_per_s_per_core"] =
      benchmark::Counter(models / threads, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["csv_mb"] =
      static_cast<double>(counter.bytes) / static_cast<double>(state.iterations()) / 1e6;
}
// One point of a sweep on one core: its rows alone (the well without
// measurements), and with its misfit (the same well with ten measured %Ro
// and ten temperatures, which takes a second run with probes at the %Ro):
// the ratio is the misfit's cost.
void BM_SweepPoint(benchmark::State& state) {
  WellFile well = bench_well();
  const bool measured = state.range(0) == 1;
  if (measured) {
    std::ifstream in(WELL_STUDY_BENCH_WELL, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int k = 1; k <= 10; ++k)
      text += "ro " + std::to_string(450 * k) + " " + std::to_string(0.3 + 0.05 * k) +
              "\ntemperature " + std::to_string(450 * k) + " " + std::to_string(20 + 14 * k) + "\n";
    well = std::get<WellFile>(parse_well_file(text));
  }
  const auto spec = std::get<study::SweepSpec>(study::parse_sweep_spec("gradient=1.1:1.1:1"));
  study::ModelBuffers buffers;
  study::PointRows rows;
  for (auto _ : state) {
    study::point_rows(well, {}, RoLaw::waples_1980, spec, study::sweep_point(spec, 0), measured,
                      buffers, rows);
    benchmark::DoNotOptimize(rows.sweep.data());
  }
  state.SetLabel(measured ? "rows and misfit" : "rows");
}
BENCHMARK(BM_SweepPoint)->ArgName("measured")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 0: every core of the machine.
BENCHMARK(BM_Sweep)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(
    benchmark::kMillisecond);

WellFile example_well() {
  std::ifstream in(WELL_STUDY_EXAMPLE_WELL, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return std::get<WellFile>(parse_well_file(text));
}

// The baseline: one misfit of the example well (its model with a probe at
// each %Ro, and the likelihood of its measurements).
void BM_ExampleMisfit(benchmark::State& state) {
  const WellFile well = example_well();
  const ModelOptions options;
  for (auto _ : state) benchmark::DoNotOptimize(misfit(well, options, RoLaw::waples_1980).combined);
}
BENCHMARK(BM_ExampleMisfit)->Unit(benchmark::kMicrosecond);

// A fit of the first 1, 2 or 3 of gradient, erosion:1 and surface, each
// over its default interval; per_model is the time of the whole fit over
// its models, to set beside BM_ExampleMisfit.
void BM_ExampleFit(benchmark::State& state) {
  using Kind = study::StudyParameter::Kind;
  const WellFile well = example_well();
  const std::vector<study::StudyParameter> all = {
      {Kind::gradient, 0}, {Kind::erosion, 1}, {Kind::surface, 0}};
  std::vector<study::FitAxis> axes;
  for (std::size_t i = 0; i < static_cast<std::size_t>(state.range(0)); ++i)
    axes.push_back({all[i], study::default_bounds(all[i], well)});
  std::size_t models = 0;
  for (auto _ : state) {
    const study::FitResult fit = study::fit_well(well, {}, RoLaw::waples_1980, axes);
    models = fit.tried.size();
    benchmark::DoNotOptimize(fit.best);
  }
  state.counters["models"] = static_cast<double>(models);
  state.counters["per_model"] = benchmark::Counter(
      static_cast<double>(models),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExampleFit)->ArgName("parameters")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
