// Ensembles of the twenty-unit well of well/model/bench (two erosions, a
// hiatus, two gradient regimes) with its measurements: one model of an
// ensemble as ModelEvaluator runs it (its buffers kept, and with thermal
// parameters alone its burial too) beside the whole model with its maturity
// and misfit made from scratch, the two interleaved in one loop so that both
// see the same machine, and their ratio; and run_samples on one core and on
// every core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/bench/twenty_unit_well.h"
#include "well/model/calibration.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/bench/counting_buffer.h"
#include "well/study/model_outputs.h"
#include "well/study/prior_set.h"
#include "well/study/sample_run.h"
#include "well/study/study_parameter.h"

namespace {

using namespace well;
using Kind = study::StudyParameter::Kind;
constexpr RoLaw law = RoLaw::waples_1980;

WellFile measured_well() {
  auto parsed = parse_well_file(bench::twenty_unit_well(false) + bench::twenty_unit_measurements());
  if (auto* error = std::get_if<WellFileError>(&parsed))
    throw std::runtime_error("the benchmark well: " + describe(*error));
  return std::get<WellFile>(std::move(parsed));
}

// The parameters varied: the gradient factor and the surface temperature
// (thermal: the burial is kept), and with erosion:1 (the burial is built
// anew for each model). Their values alternate between two sets.
std::vector<study::StudyParameter> varied(bool erosion) {
  std::vector<study::StudyParameter> parameters = {{Kind::gradient, 0}, {Kind::surface, 0}};
  if (erosion) parameters.push_back({Kind::erosion, 1});
  return parameters;
}
const std::vector<double> values[2] = {{0.9, 12.0, 60.0}, {1.1, 16.0, 140.0}};

void BM_EvaluatorBesideFreshModel(benchmark::State& state) {
  const bool erosion = state.range(0) != 0;
  const WellFile file = measured_well();
  const std::vector<study::StudyParameter> parameters = varied(erosion);
  study::ModelEvaluator evaluator(file, {}, law, parameters);
  std::vector<double> outputs(evaluator.layout().size());
  Misfit misfit;
  using Clock = std::chrono::steady_clock;
  Clock::duration in_evaluator{}, in_fresh{};
  std::size_t models = 0;
  for (auto _ : state) {
    const std::vector<double>& all = values[models % 2];
    const std::span<const double> x(all.data(), parameters.size());
    const auto start = Clock::now();
    evaluator.evaluate(x, outputs, misfit);
    benchmark::DoNotOptimize(misfit.combined);
    benchmark::DoNotOptimize(outputs.data());
    const auto between = Clock::now();
    // The same model from nothing: new options, a new result, a new
    // maturity for every horizon, the misfit.
    ModelOptions options;
    options.probes = true;
    study::apply_values(parameters, x, options);
    const WellResult result = model_well(file, options);
    for (const HorizonPath& horizon : result.horizons) {
      const HorizonMaturity maturity = horizon_maturity(horizon.path, law);
      benchmark::DoNotOptimize(maturity.points.data());
    }
    benchmark::DoNotOptimize(well::misfit(file, result, law).combined);
    const auto end = Clock::now();
    in_evaluator += between - start;
    in_fresh += end - between;
    ++models;
  }
  const auto micros = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(models);
  };
  state.counters["evaluator_us"] = micros(in_evaluator);
  state.counters["fresh_us"] = micros(in_fresh);
  state.counters["fresh_over_evaluator"] = micros(in_fresh) / micros(in_evaluator);
  state.counters["outputs"] = static_cast<double>(outputs.size());
  state.SetLabel(erosion ? "gradient, surface, erosion:1" : "gradient, surface");
}
BENCHMARK(BM_EvaluatorBesideFreshModel)
    ->ArgName("erosion")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// 4000 Monte Carlo models with three priors (as --sample 4000 runs them,
// samples.csv counted, the percentiles made), on one thread and on every
// core: models per second per core is the same on both where the threads
// cost nothing.
void BM_Samples(benchmark::State& state) {
  const WellFile file = measured_well();
  const unsigned threads = state.range(0) == 0 ? std::max(1u, std::thread::hardware_concurrency())
                                               : static_cast<unsigned>(state.range(0));
  study::SampleRun run;
  for (const char* text :
       {"gradient=uniform(0.8,1.2)", "surface=normal(12,2)", "erosion:1=triangular(0,100,300)"}) {
    std::vector<study::Prior> given{std::get<study::Prior>(study::parse_prior_option(text))};
    auto resolved = study::resolve_priors(given, file);
    if (auto* error = std::get_if<study::StudyError>(&resolved))
      throw std::runtime_error(error->message);
    run.priors.push_back(std::get<std::vector<study::Prior>>(resolved).front());
  }
  run.count = 4000;
  run.range = {0, run.count};
  run.threads = threads;
  study::bench::CountingBuffer counter;
  std::ostream out(&counter);
  for (auto _ : state) benchmark::DoNotOptimize(study::run_samples(file, {}, law, run, out, true));
  const double models = static_cast<double>(run.count);
  state.counters["threads"] = threads;
  state.counters["models_per_s"] =
      benchmark::Counter(models, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["models_per_s_per_core"] =
      benchmark::Counter(models / threads, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["csv_bytes_per_model"] =
      static_cast<double>(counter.bytes) / static_cast<double>(state.iterations()) / models;
}
// 0: every core of the machine.
BENCHMARK(BM_Samples)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
