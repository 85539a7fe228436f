// A whole run of the burial program in-process: the set-up dialogue, a full
// history (99 intervals) typed at the keyboard or read from a file, the
// exposure question, the maturation and the three output files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "burial/program.h"
#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"

namespace {

constexpr int intervals = 99;

std::string history_lines() {
  std::string text;
  for (int i = 0; i < intervals; ++i) {
    text += std::to_string(200 - 2 * i) + " " + (i % 5 == 4 ? "-0.3" : "0.1") + "\n";
  }
  return text;
}

std::string keyboard_answers() {
  std::string text = "n\nBenchmark\n1\ny\nn\n20\n30\n";
  for (int i = 0; i < intervals; ++i) {
    text += std::to_string(200 - 2 * i) + "\n" + (i % 5 == 4 ? "-0.3" : "0.1") + "\n";
    text += i + 1 < intervals ? "y\n" : "n\n";
  }
  return text + "y\n";
}

void run_once(benchmark::State& state, const std::string& typed, const ScratchDir& dir) {
  std::istringstream keyboard(typed);
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, dir.path());
  try {
    burial::run_program(io);
  } catch (const fmtio::ProgramExit& exit) {
    if (exit.status != 0) state.SkipWithError("the run did not end normally");
  }
}

void BM_RunFromKeyboard(benchmark::State& state) {
  const ScratchDir dir("burial-bench");
  const std::string typed = keyboard_answers();
  for (auto _ : state) run_once(state, typed, dir);
  state.SetItemsProcessed(state.iterations() * intervals);
}
BENCHMARK(BM_RunFromKeyboard)->Unit(benchmark::kMicrosecond);

void BM_RunFromFile(benchmark::State& state) {
  const ScratchDir dir("burial-bench");
  std::ofstream(dir.path() / "HIST.DAT") << history_lines();
  const std::string typed = "n\nBenchmark\n2\ny\nn\nhist.dat\n20\n30\ny\n";
  for (auto _ : state) run_once(state, typed, dir);
  state.SetItemsProcessed(state.iterations() * intervals);
}
BENCHMARK(BM_RunFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
