// A run ended by a signal: real signals in child processes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "output/output_set.h"
#include "output/pending_paths.h"
#include "output/tests/output_test_files.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::names_in;
using testing::read_file;
using testing::Scratch;
using testing::ending_of;
using testing::write_file;

TEST(OutputSignals, ASignalRemovesTheTemporariesAndTheDirectoriesMadeAndEndsTheRun) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    Scratch dir;
    write_file(dir / "a.csv", "old a");
    const int ending = ending_of([&] {
      OutputSet set;
      set.make_directory(dir / "made" / "deeper");
      set.add(dir / "a.csv") << "new a" << std::flush;
      set.add(dir / "made" / "deeper" / "b.csv") << "new b" << std::flush;
      ::kill(::getpid(), signal_number);
      ::_exit(3);  // not reached
    });
    EXPECT_EQ(ending, signal_number);
    EXPECT_EQ(read_file(dir / "a.csv"), "old a");
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"a.csv"})) << signal_number;
  }
}

TEST(OutputSignals, ASignalDuringTheCommitWaitsUntilTheSetIsWhole) {
  // What the commit does around its renames: a signal raised inside the
  // section is carried out at its end, not before.
  const int ending = ending_of([] {
    remove_pending_on_signals();
    {
      HeldSignals held;
      ::raise(SIGTERM);
    }
    ::_exit(5);  // not reached: the signal ends the run at the section's end
  });
  EXPECT_EQ(ending, SIGTERM);
  const int survived = ending_of([] {
    remove_pending_on_signals();
    HeldSignals held;
    ::raise(SIGTERM);
    ::_exit(6);  // the section still open
  });
  EXPECT_EQ(survived, 1006);
}

TEST(OutputSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  Scratch dir;
  const int ending = ending_of([&] {
    std::signal(SIGHUP, SIG_IGN);
    OutputSet set;
    set.add(dir / "a.csv") << "a";
    ::raise(SIGHUP);
    set.commit();
  });
  EXPECT_EQ(ending, 1000);
  EXPECT_EQ(read_file(dir / "a.csv"), "a");
}

}  // namespace
}  // namespace output
