// The scratch directory of files handed to another program: private, read
// back after the child wrote, and gone at the end of the object or of a run
// ended by a signal.
#include "output/scratch_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "output/output_error.h"
#include "output/tests/output_test_files.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::names_in;
using testing::read_file;
using testing::Scratch;

// Runs body in a child with TMPDIR set to dir; how it ended.
template <typename Body>
int ending_in(const fs::path& dir, Body body) {
  return testing::ending_of([&] {
    ::setenv("TMPDIR", dir.c_str(), 1);
    body();
  });
}

TEST(ScratchDirectory, PrivateUnderTmpdirReadBackAndRemovedWithWhatWasInIt) {
  Scratch tmp;
  const int ending = ending_in(tmp.path(), [&] {
    std::string inside;
    {
      ScratchDirectory scratch("run");
      struct stat status {};
      if (scratch.path().parent_path() != tmp.path() ||
          !scratch.path().filename().string().starts_with("run-") ||
          ::stat(scratch.path().c_str(), &status) != 0 || (status.st_mode & 0777) != 0700) {
        ::_exit(2);
      }
      scratch.add("data", "the data") << "1 2 3\n" << std::flush;
      if (read_file(scratch.path() / "data") != "1 2 3\n") ::_exit(3);
      // What a child writes into its descriptor is read back by the parent.
      const int fd = scratch.add_for_child("log");
      if (::fork() == 0) {
        static_cast<void>(::write(fd, "said", 4));
        ::_exit(0);
      }
      ::wait(nullptr);
      char back[8] = {};
      if (::pread(fd, back, sizeof back, 0) != 4 || std::string(back) != "said") ::_exit(4);
      // A file the other program made itself goes too.
      testing::write_file(scratch.path() / "left", "x");
      // The same name twice is refused, not opened again.
      try {
        scratch.add("data", "the data");
        ::_exit(5);
      } catch (const OutputError&) {
      }
    }
  });
  EXPECT_EQ(ending, 1000) << "2: not private under TMPDIR, 3 or 4: not read back, 5: made twice";
  EXPECT_TRUE(names_in(tmp.path()).empty());
}

TEST(ScratchDirectory, ASignalRemovesItWithItsFiles) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    Scratch tmp;
    const int ending = ending_in(tmp.path(), [&] {
      ScratchDirectory scratch("run");
      scratch.add("data", "the data") << "1 2 3\n" << std::flush;
      scratch.add_for_child("log");
      ::kill(::getpid(), signal_number);
      ::_exit(3);  // not reached
    });
    EXPECT_EQ(ending, signal_number);
    EXPECT_TRUE(names_in(tmp.path()).empty()) << signal_number;
  }
}

TEST(ScratchDirectory, ATmpdirThatCannotHoldItIsNamed) {
  Scratch tmp;
  testing::write_file(tmp / "file", "x");
  for (const std::string& name : {std::string("file"), std::string("missing")}) {
    const fs::path dir = tmp / name;
    const int ending = ending_in(dir, [&] {
      try {
        ScratchDirectory scratch("run");
      } catch (const OutputError& e) {
        const std::string said = e.what();
        ::_exit(said.starts_with(dir.string() + ": no scratch directory can be made there (") ? 0
                                                                                              : 2);
      }
      ::_exit(1);
    });
    EXPECT_EQ(ending, 1000) << name << ": 1 made, 2 another message";
  }
}

}  // namespace
}  // namespace output
