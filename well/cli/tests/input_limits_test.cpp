// Inputs with no end, or larger than the memory burial-well may have: a
// pipe is refused at once instead of waited for, and a path too long for
// the memory ends with a message and status 1, nothing written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "testing/child_process.h"
#include "testing/scratch_dir.h"
#include "well/cli/tests/well_run.h"

namespace {

namespace fs = std::filesystem;

TEST(EndlessInputs, APipeIsRefusedWithoutWaitingForAWriter) {
  const ScratchDir scratch("burial-well-pipe");
  ASSERT_EQ(::mkfifo((scratch.path() / "pipe").c_str(), 0600), 0);
  const std::vector<std::vector<std::string>> command_lines = {
      {"--path", "pipe"}, {"pipe"}, {"--history", "pipe", "--regime", "20,30"}};
  for (const std::vector<std::string>& args : command_lines) {
    const WellRun run = run_well_in(scratch.path(), args);
    EXPECT_EQ(run.status, 1) << args[0] << ": " << run.err;
    EXPECT_EQ(run.err,
              "burial-well: pipe: not a plain file (a pipe): burial-well reads plain "
              "files only\n");
    EXPECT_TRUE(run.files.empty()) << "a file was written";  // the pipe is no plain file
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define BURIAL_WELL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BURIAL_WELL_SANITIZED 1
#endif
#endif

// Three million points, some 44 MB of text: a run takes some 600 MB of
// memory, refused under a limit of 256 MB on its address space.
TEST(MemoryLimit, APathTooLongForTheMemoryIsADataErrorAndWritesNothing) {
#ifdef BURIAL_WELL_SANITIZED
  GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit";
#else
  const ScratchDir scratch("burial-well-memory");
  {
    std::ofstream path(scratch.path() / "long.csv", std::ios::binary);
    path << "time_ma,temperature_c\n";
    constexpr int points = 3'000'000;
    char line[48];
    for (int i = 0; i < points; ++i) {
      const int length = std::snprintf(line, sizeof line, "%.6f,%d\n",
                                       4000.0 * (points - i) / points, 20 + i % 50);
      path.write(line, length);
    }
    ASSERT_TRUE(path);
  }
  const ScratchDir streams("burial-well-memory-streams");
  // The shell sets the limit and becomes burial-well; the words after the
  // script are its $0 and its arguments, never part of a command line.
  const ChildOptions options{
      "/bin/sh",
      {"-c", "ulimit -v 262144 && exec \"$0\" \"$@\"", BURIAL_WELL_EXE, "--path", "long.csv", "-o",
       "out"},
      scratch.path(),
      {Redirect::to_file(0, "/dev/null", O_RDONLY),
       Redirect::to_file(1, streams.path() / "out", O_WRONLY | O_CREAT | O_TRUNC),
       Redirect::to_file(2, streams.path() / "err", O_WRONLY | O_CREAT | O_TRUNC)}};
  ChildProcess child(options);
  const ChildEnd end = child.wait_for(std::chrono::seconds(100));
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(streams.read("err"), "burial-well: out of memory\n");
  EXPECT_EQ(streams.read("out"), "");
  EXPECT_FALSE(fs::exists(scratch.path() / "out")) << "the output directory was made";
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.path())) ++entries;
  EXPECT_EQ(entries, 1u) << "a file was left";
#endif
}

}  // namespace
