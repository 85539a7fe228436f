// The maturation step alone: cutting steps at the isotherms, and whole
// maturation runs (both files written) over a swinging 100-row history and
// over an empty one.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "burial/maturation.h"
#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"
#include "tti/history_table.h"
#include "tti/step_pieces.h"

namespace {

// 100 rows 3 M.A. apart swinging between 20 and 200 degrees C: 18 isotherms
// per step.
tti::HistoryTable swinging_history() {
  tti::HistoryTable history;
  for (std::size_t i = 0; i < tti::HistoryTable::capacity; ++i) {
    history.time[i] = 300.0F - 3.0F * static_cast<float>(i);
    history.temp[i] = i % 2 == 0 ? 20.0F : 200.0F;
  }
  history.npoints = tti::HistoryTable::capacity;
  return history;
}

void BM_CutStep(benchmark::State& state) {
  std::vector<tti::Piece> pieces;
  for (auto _ : state) {
    tti::cut_step(3.0F, 20.0F, 0.0F, 200.0F, pieces);
    benchmark::DoNotOptimize(pieces.data());
  }
}
BENCHMARK(BM_CutStep);

void run_maturation(benchmark::State& state, const tti::HistoryTable& history) {
  const ScratchDir scratch("maturation-bench");
  const std::string title(72, ' ');
  for (auto _ : state) {
    std::istringstream keyboard;
    std::ostringstream screen;
    fmtio::Io io(keyboard, screen, {}, scratch.path());
    burial::maturation(io, history, title);
  }
}

void BM_MaturationSwinging(benchmark::State& state) {
  run_maturation(state, swinging_history());
}
BENCHMARK(BM_MaturationSwinging);

void BM_MaturationEmpty(benchmark::State& state) {
  run_maturation(state, {});
}
BENCHMARK(BM_MaturationEmpty);

}  // namespace
