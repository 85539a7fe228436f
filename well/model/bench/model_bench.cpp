// The whole model of a well of 20 units over 200 Myr (mixed lithologies,
// two erosions, a hiatus, two regimes): burial and temperatures alone, and
// with the TTI and Easy%Ro of every horizon, into a reused result as a
// sweep runs it; and the misfit of the well's measurements (the model run
// with its probes, once), as a fit runs it, beside the model alone.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "well/maturity/horizon_maturity.h"
#include "well/model/calibration.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace {

using namespace well;

std::string twenty_units(bool heatflow) {
  const char* rocks[] = {"shale",     "sandstone", "shale:0.6,sandstone:0.4", "chalk",
                         "siltstone", "limestone", "shaly-sandstone"};
  std::string text = "units m\n";
  text += heatflow ? "regime 200 15 heatflow 70\nregime 90 10 heatflow 60\n"
                   : "regime 200 15 32\nregime 90 10 28\n";
  double age = 200;
  for (int i = 0; i < 20; ++i) {
    const double to = age - 9;
    text += "unit U" + std::to_string(i) + " " + std::to_string(age) + " " + std::to_string(to) +
            " " + std::to_string(150 + 20 * (i % 5)) + " " + rocks[i % 7] + "\n";
    age = to;
    if (i == 6 || i == 13) {
      text += "erosion " + std::to_string(age) + " " + std::to_string(age - 0.5) + " 100\n";
      age -= 0.5;
    }
    if (i == 9) {
      text += "hiatus " + std::to_string(age) + " " + std::to_string(age - 1) + "\n";
      age -= 1;
    }
  }
  return text;
}

WellFile well(bool heatflow) {
  return std::get<WellFile>(parse_well_file(twenty_units(heatflow)));
}

void BM_BurialAndTemperature(benchmark::State& state) {
  const WellFile w = well(state.range(0) != 0);
  ModelOptions options;
  WellResult result;
  model_well(w, options, result);
  for (auto _ : state) {
    model_well(w, options, result);
    benchmark::DoNotOptimize(result.horizons.data());
  }
  state.counters["horizons"] = static_cast<double>(result.horizons.size());
  state.counters["points"] = static_cast<double>(result.horizons.back().path.size());
}
BENCHMARK(BM_BurialAndTemperature)
    ->ArgName("heatflow")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_WholeModelWithMaturity(benchmark::State& state) {
  const WellFile w = well(state.range(0) != 0);
  ModelOptions options;
  options.max_step_myr = static_cast<double>(state.range(1));
  WellResult result;
  HorizonMaturity maturity;
  const RoLaw law = ro_laws().front().law;
  for (auto _ : state) {
    model_well(w, options, result);
    for (const auto& h : result.horizons) {
      horizon_maturity(h.path, law, maturity);
      benchmark::DoNotOptimize(maturity.points.data());
    }
  }
  state.counters["models/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeModelWithMaturity)
    ->ArgNames({"heatflow", "max_step_myr"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMicrosecond);

// Ten %Ro, three temperatures, a Horner set of three BHTs and two BHTs
// alone, down the twenty units (some 3.4 km today).
void BM_Misfit(benchmark::State& state) {
  std::string text = twenty_units(false);
  for (int i = 1; i <= 10; ++i) text += "ro " + std::to_string(300 * i) + " 0.5\n";
  text += "temperature 1000 45\ntemperature 2000 75 3\ntemperature 3000 100\n";
  text += "bht 3300 100 6 4\nbht 3300 104 12 4\nbht 3300 106 20 4\nbht 1500 55 8\n";
  text += "bht 2500 80 10 - 10\n";
  const WellFile w = std::get<WellFile>(parse_well_file(text));
  const RoLaw law = ro_laws().front().law;
  for (auto _ : state) benchmark::DoNotOptimize(misfit(w, ModelOptions{}, law).combined);
}
BENCHMARK(BM_Misfit)->Unit(benchmark::kMicrosecond);

}  // namespace
