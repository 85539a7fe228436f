// f10.4 and e15.4 editing beside snprintf with the same width and precision.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fmtio/number_edit.h"

namespace {

std::vector<float> sample_values() {
  std::vector<float> values;
  float v = 0.000123f;
  for (int k = 0; k < 1024; ++k) {
    values.push_back(k % 3 == 0 ? -v : v);
    v = v * 1.37f + 0.01f;
    if (v > 1.0e5f) v = 0.000123f + static_cast<float>(k) * 1e-6f;
  }
  return values;
}

const std::vector<float>& values() {
  static const std::vector<float> v = sample_values();
  return v;
}

void BM_edit_fixed_f10_4(benchmark::State& state) {
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    fmtio::edit_fixed(values()[k++ & 1023], 10, 4, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_edit_fixed_f10_4);

void BM_snprintf_f10_4(benchmark::State& state) {
  char buf[64];
  std::size_t k = 0;
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%10.4f", static_cast<double>(values()[k++ & 1023]));
    benchmark::DoNotOptimize(buf);
  }
}
BENCHMARK(BM_snprintf_f10_4);

void BM_edit_exponent_e15_4(benchmark::State& state) {
  std::string out;
  std::size_t k = 0;
  for (auto _ : state) {
    out.clear();
    fmtio::edit_exponent(values()[k++ & 1023], 15, 4, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_edit_exponent_e15_4);

void BM_snprintf_e15_4(benchmark::State& state) {
  char buf[64];
  std::size_t k = 0;
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%15.4E", static_cast<double>(values()[k++ & 1023]));
    benchmark::DoNotOptimize(buf);
  }
}
BENCHMARK(BM_snprintf_e15_4);

}  // namespace
