// Whole console sessions on the in-memory screen, beside a baseline run in
// the same program: as many operations as the question loop makes, each
// showing the whole screen to the device. Compare versions by the ratio of
// a session to the baseline, not by its time alone: a console that went back
// to copying whole screens or window images on each operation shows as a
// ratio many times larger.
//
//   build/bin/console_session_bench
#include <benchmark/benchmark.h>

#include <string>

#include "chooser/console/console.h"

namespace {

constexpr int questions = 100;

// A framed question window made over a full-screen frame, two lines written,
// a key read, the window removed and the bell sounded: 8 operations a key,
// the chooser's question of the monitor type answered wrongly each time.
void question_loop(chooser::console::Console& con) {
  con.make_window(1, 0x07, 0, "", 0, 0, 25, 80);
  for (int k = 0; k < questions; ++k) {
    con.make_window(2, 0x07, 0x07, " Select Either Monochrome or Color Monitor (C/M) ", 8, 10, 7,
                    60);
    con.set_cursor(1, 4);
    con.write_text("Press 'C' for Color Or 'M' For Monochrome Monitor");
    con.set_cursor(3, 20);
    con.write_text("Your Selection = ");
    (void)con.read_key();
    con.remove_window();
    con.sound_bell();
  }
}

// A page of text in a framed full-screen window: 20 lines and a typed line.
void text_page(chooser::console::Console& con) {
  con.make_window(1, 0x07, 0x07, " Title ", 0, 0, 25, 80);
  con.make_window(2, 0x07, 0, "", 2, 3, 22, 76);
  const std::string line(70, 'x');
  for (int k = 0; k < 20; ++k) {
    con.write_text(line);
    con.new_line();
  }
  (void)con.read_line();
  con.remove_window();
}

void BM_question_loop(benchmark::State& state) {
  for (auto _ : state) {
    chooser::console::MemoryDevice device;
    device.push_keys(std::string(questions, 'x'));
    benchmark::DoNotOptimize(chooser::console::run_in_memory(device, question_loop));
  }
  state.SetItemsProcessed(state.iterations() * questions);
}
BENCHMARK(BM_question_loop);

void BM_text_page(benchmark::State& state) {
  for (auto _ : state) {
    chooser::console::MemoryDevice device;
    device.push_keys("abc\r");
    benchmark::DoNotOptimize(chooser::console::run_in_memory(device, text_page));
  }
}
BENCHMARK(BM_text_page);

// The baseline: a whole screen shown per operation, as many operations as
// the question loop makes.
void BM_whole_screen_per_operation(benchmark::State& state) {
  const chooser::console::Screen screen{};
  const chooser::console::RowSet every_row = chooser::console::RowSet{}.set();
  for (auto _ : state) {
    chooser::console::MemoryDevice device;
    for (int k = 0; k < 8 * questions; ++k) device.show(screen, every_row, 0, 0, false);
    benchmark::DoNotOptimize(device.shown());
  }
  state.SetItemsProcessed(state.iterations() * questions);
}
BENCHMARK(BM_whole_screen_per_operation);

}  // namespace
