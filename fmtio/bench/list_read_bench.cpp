// List-directed reading beside strtof.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "fmtio/fmtio.h"
#include "fmtio/list_value.h"

namespace {

// Lines as in a stratigraphic input file: time, thickness, shale.
std::string sample_lines(int n) {
  std::string text;
  for (int k = 0; k < n; ++k) {
    text += std::to_string(300 - k) + ".25 " + std::to_string(k % 7) + ".125 0." +
            std::to_string(k % 10) + "5\n";
  }
  return text;
}

void BM_read_list_three_values(benchmark::State& state) {
  const std::string text = sample_lines(1000);
  std::istringstream keyboard;
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen);
  float a = 0, b = 0, c = 0;
  for (auto _ : state) {
    state.PauseTiming();
    keyboard.str(text);
    keyboard.clear();
    state.ResumeTiming();
    for (int k = 0; k < 1000; ++k) fmtio::read_list(io, fmtio::console_unit, {&a, &b, &c});
    benchmark::DoNotOptimize(a + b + c);
  }
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_read_list_three_values);

void BM_strtof_three_values(benchmark::State& state) {
  const std::string text = sample_lines(1000);
  std::istringstream keyboard;
  std::string line;
  float a = 0, b = 0, c = 0;
  for (auto _ : state) {
    state.PauseTiming();
    keyboard.str(text);
    keyboard.clear();
    state.ResumeTiming();
    for (int k = 0; k < 1000; ++k) {
      std::getline(keyboard, line);
      char* p = line.data();
      a = std::strtof(p, &p);
      b = std::strtof(p, &p);
      c = std::strtof(p, &p);
    }
    benchmark::DoNotOptimize(a + b + c);
  }
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_strtof_three_values);

void BM_parse_list_value(benchmark::State& state) {
  const char* tokens[] = {"300.25", "-1.125", "0.45", "1.5e-3", "12"};
  std::size_t k = 0;
  for (auto _ : state) {
    const fmtio::ListValue v = fmtio::parse_list_value(tokens[k++ % 5]);
    benchmark::DoNotOptimize(v.value);
  }
}
BENCHMARK(BM_parse_list_value);

void BM_strtof_value(benchmark::State& state) {
  const char* tokens[] = {"300.25", "-1.125", "0.45", "1.5e-3", "12"};
  std::size_t k = 0;
  for (auto _ : state) {
    const float v = std::strtof(tokens[k++ % 5], nullptr);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_strtof_value);

}  // namespace
