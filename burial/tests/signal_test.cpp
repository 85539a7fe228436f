// SIGINT, SIGTERM and SIGHUP while burial runs: every output file keeps only
// whole records, each file the start of what a whole run writes, and the
// program ends with the status the signal gives (128 + n).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "burial/tests/live_burial.h"
#include "burial/tests/run_burial.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct SignalCase {
  int number;
  const char* name;
};
constexpr SignalCase signal_cases[] = {
    {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

std::string content_of(const fs::path& path) {
  return read_whole_file(path).value_or("");
}

// The file holds whole records, and they are the first records of whole.
void expect_whole_records_of(const fs::path& path, const std::string& whole) {
  const std::string text = content_of(path);
  EXPECT_TRUE(text.empty() || text.ends_with("\r\n"))
      << path.filename() << " ends inside a record, after " << text.size() << " bytes";
  EXPECT_EQ(text, whole.substr(0, text.size())) << path.filename() << " is not what a run writes";
}

// Set-up for keyboard entry: no help, a title, metric, no shale values;
// surface temperature and gradient.
const std::string keyboard_setup = "n\nBroken off\n1\ny\nn\n20\n30\n";

// Broken off while it waits at "More?", the run keeps in BURIAL.DAT every
// interval already typed.
TEST(Signals, RunBrokenOffAtMoreKeepsTheTypedIntervals) {
  for (const SignalCase& signal : signal_cases) {
    SCOPED_TRACE(signal.name);
    ScratchDir scratch("burial-signal");
    const fs::path work = scratch.path() / "work";
    fs::create_directory(work);
    LiveBurial run(work);
    run.type(keyboard_setup + "100\n1\ny\n90\n0.5\ny\n80\n0.25\n");
    ASSERT_TRUE(run.wait_for_screen("More? ", 3)) << run.screen();
    run.send(signal.number);
    EXPECT_EQ(run.wait(), 128 + signal.number) << run.screen();
    EXPECT_EQ(scratch.read("work/BURIAL.DAT"),
              "     100.00     1.0000\r\n      90.00     1.5000\r\n      80.00     1.7500\r\n");
    EXPECT_FALSE(fs::exists(work / "MATURE.DAT"));
  }
}

// A swinging history, 20 km down and up again 98 times, makes a long
// MONI.DAT (some 320 kB of phase lines). The exposure answer starts the
// maturation, the signal comes at a random moment of it.
std::string swinging_history() {
  std::string text = "100 20\n";
  for (int k = 99; k > 1; --k) text += std::to_string(k) + (k % 2 == 0 ? " -20\n" : " 20\n");
  return text;
}
const std::string file_setup = "n\nSwinging\n2\ny\nn\nin.dat\n20\n30\n";
constexpr const char* exposure_question = "exposed at the surface? ";

TEST(Signals, SignalDuringTheMaturationLeavesWholeRecords) {
  const std::string history = swinging_history();
  const RunResult whole = run_burial(file_setup + "n\n", {{"IN.DAT", history}});
  ASSERT_EQ(whole.status, 0) << whole.out;

  // How long the maturation takes here, from the exposure answer to the end:
  // the signals are spread over that span (and a little past it).
  std::chrono::microseconds span{};
  {
    ScratchDir scratch("burial-signal");
    fs::create_directory(scratch.path() / "work");
    std::ofstream(scratch.path() / "work" / "IN.DAT", std::ios::binary) << history;
    LiveBurial run(scratch.path() / "work");
    run.type(file_setup);
    ASSERT_TRUE(run.wait_for_screen(exposure_question)) << run.screen();
    const auto start = std::chrono::steady_clock::now();
    run.type("n\n");
    ASSERT_EQ(run.wait(), 0);
    span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  }

  std::mt19937 random(11);
  std::uniform_int_distribution<long> moment(0, span.count() * 6 / 5);
  for (int trial = 0; trial < 12; ++trial) {
    for (const SignalCase& signal : signal_cases) {
      SCOPED_TRACE(std::string(signal.name) + ", trial " + std::to_string(trial));
      ScratchDir scratch("burial-signal");
      const fs::path work = scratch.path() / "work";
      fs::create_directory(work);
      std::ofstream(work / "IN.DAT", std::ios::binary) << history;
      LiveBurial run(work);
      run.type(file_setup);
      ASSERT_TRUE(run.wait_for_screen(exposure_question)) << run.screen();
      run.type("n\n");
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      run.send(signal.number);
      const int status = run.wait();
      // The run may have ended before the signal came.
      if (status != 0) {
        EXPECT_EQ(status, 128 + signal.number);
      }
      EXPECT_EQ(content_of(work / "BURIAL.DAT"), whole.burial_dat);
      expect_whole_records_of(work / "MATURE.DAT", whole.mature_dat);
      expect_whole_records_of(work / "MONI.DAT", whole.moni_dat);
      if (status == 0) {
        EXPECT_EQ(content_of(work / "MONI.DAT"), whole.moni_dat);
      }
      if (HasFailure()) return;
    }
  }
}

}  // namespace
