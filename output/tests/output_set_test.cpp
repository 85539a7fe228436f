/*
 * Checks on a real file system that a set of output files replaces its targets together or not at
 * all. The tests fill an OutputSet through streams or a child's descriptor, then commit it,
 * abandon it or make it fail, and compare the contents and the names left in a fresh Scratch
 * directory. Since names_in also lists hidden files, a forgotten temporary shows up as an extra
 * name. Cases that need a process of their own fork, and the child leaves with _exit so that it
 * does not run the parent's cleanup.
 */
#include "output/output_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "output/directory_lock.h"
#include "output/output_error.h"
#include "output/tests/output_test_files.h"

namespace output {
namespace {

namespace fs = std::filesystem;
using testing::names_in;
using testing::read_file;
using testing::Scratch;
using testing::write_file;

using Names = std::set<std::string>;

TEST(OutputSet, ReplacesEveryFileWholeWithTheUmasksModeAndLeavesNoTemporary) {
  Scratch dir;
  write_file(dir / "a.csv", "old a");
  std::string expected_b;
  // The mask stays in force from the first add to the end of the set, so it applies whenever the
  // mode is settled: 0666 without the bits of 027 is 0640, the value expected below.
  const mode_t mask = ::umask(027);
  {
    OutputSet set;
    set.add(dir / "a.csv") << "new a";
    std::ostream& b = set.add(dir / "b.csv");
    // About 989 kB in all: 100,000 rows of 5 fixed characters each, plus 488,890 digits.
    for (int i = 0; i < 100000; ++i) {  // past the buffer, in pieces of every size
      b << "row " << i << '\n';
      expected_b += "row " + std::to_string(i) + '\n';
    }
    EXPECT_EQ(read_file(dir / "a.csv"), "old a");  // nothing replaced before the commit
    set.commit();
  }
  ::umask(mask);
  EXPECT_EQ(read_file(dir / "a.csv"), "new a");
  EXPECT_EQ(read_file(dir / "b.csv"), expected_b);
  EXPECT_EQ(names_in(dir.path()), (Names{"a.csv", "b.csv"}));
  struct stat status {};
  ASSERT_EQ(::stat((dir / "b.csv").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640U);
}

TEST(OutputSet, ReplacesLinksAndSecondNamesWithFilesOfTheirOwn) {
  Scratch dir;
  write_file(dir / "elsewhere", "keep me");
  fs::create_symlink(dir / "elsewhere", dir / "link.csv");
  fs::create_symlink(dir / "missing", dir / "dangling.csv");
  write_file(dir / "hard.csv", "keep me too");
  // Both names now share one inode. Writing into hard.csv in place would change other-name too;
  // only a new file under the name leaves it as it was.
  fs::create_hard_link(dir / "hard.csv", dir / "other-name");
  {
    OutputSet set;
    for (const char* name : {"link.csv", "dangling.csv", "hard.csv"}) set.add(dir / name) << name;
    set.commit();
  }
  for (const char* name : {"link.csv", "dangling.csv", "hard.csv"}) {
    // symlink_status looks at the name itself; a status that follows links would also accept a
    // link to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
    EXPECT_EQ(read_file(dir / name), name);
  }
  EXPECT_EQ(read_file(dir / "elsewhere"), "keep me");
  // Writing through the dangling link would have created its target.
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_EQ(read_file(dir / "other-name"), "keep me too");
}

TEST(OutputSet, AFileWrittenByAChildIsReadBackAndReplacedWithTheOthers) {
  Scratch dir;
  write_file(dir / "plot.svg", "old plot");
  {
    OutputSet set;
    set.add(dir / "grid.asc") << "grid";
    const int fd = set.add_for_child(dir / "plot.svg");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child inherits the open descriptor, so it needs no path. Its _exit runs no destructors
      // and flushes no streams, which keeps its copy of the set from touching the parent's files.
      static_cast<void>(::write(fd, "<svg/>", 6));
      ::_exit(0);
    }
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    char back[16] = {};
    // The child's write moved the file offset that both processes share to 6, so a plain read
    // would find the end of the file; pread names its own offset. The zeroed rest of the array
    // ends the string.
    ASSERT_EQ(::pread(fd, back, sizeof back, 0), 6);
    EXPECT_EQ(std::string(back), "<svg/>");
    EXPECT_EQ(read_file(dir / "plot.svg"), "old plot");
    set.commit();
  }
  EXPECT_EQ(read_file(dir / "plot.svg"), "<svg/>");
  EXPECT_EQ(read_file(dir / "grid.asc"), "grid");
  EXPECT_EQ(names_in(dir.path()), (Names{"grid.asc", "plot.svg"}));
}

TEST(OutputSet, AFailedOrAbandonedSetReplacesNothingAndRemovesWhatItMade) {
  Scratch dir;
  write_file(dir / "a.csv", "old a");
  const fs::path made = dir / "new" / "deeper";
  {
    // A directory put in the way after the file was begun fails the commit.
    OutputSet set;
    set.make_directory(made);
    set.add(dir / "a.csv") << "new a";
    set.add(made / "c.csv") << "c";
    set.add(dir / "b.csv") << "new b";
    // Made only after add has accepted b.csv, so it is left to the commit to find it.
    fs::create_directory(dir / "b.csv");
    try {
      set.commit();
      ADD_FAILURE() << "the commit went through";
    } catch (const OutputError& e) {
      EXPECT_EQ(std::string(e.what()),
                (dir / "b.csv").string() + ": cannot be replaced (Is a directory)");
    }
  }
  EXPECT_EQ(read_file(dir / "a.csv"), "old a");
  // The b.csv here is the test's own directory; the absence of "new" shows that both levels made
  // for the set are gone.
  EXPECT_EQ(names_in(dir.path()), (Names{"a.csv", "b.csv"}));
  {
    OutputSet abandoned;
    abandoned.make_directory(made);
    abandoned.add(dir / "a.csv") << "new a";
  }
  EXPECT_EQ(read_file(dir / "a.csv"), "old a");
  EXPECT_EQ(names_in(dir.path()), (Names{"a.csv", "b.csv"}));
}

TEST(OutputSet, ARenameThatFailsPutsTheEarlierOnesBack) {
  Scratch dir;
  write_file(dir / "a.csv", "old a");
  const fs::path sub = dir / "sub";
  fs::create_directory(sub);
  OutputSet set;
  // The order matters: a.csv has an old version to restore, fresh.csv has none and must vanish,
  // and the file that fails comes last.
  set.add(dir / "a.csv") << "new a";
  set.add(dir / "fresh.csv") << "fresh";
  set.add(sub / "b.csv") << "new b";
  // The directory of the last file gone: its rename fails.
  for (const auto& entry : fs::directory_iterator(sub)) fs::remove(entry.path());
  // fs::remove takes only an empty directory, hence the loop before it.
  fs::remove(sub);
  EXPECT_THROW(set.commit(), OutputError);
  EXPECT_EQ(read_file(dir / "a.csv"), "old a");
  // The set is still alive here, so the cleanup seen is the work of the failed commit and not of
  // the destructor.
  EXPECT_EQ(names_in(dir.path()), (Names{"a.csv"}));
}

// Cases of the directory a run's files go into.
struct DirectoryCase {
  const char* name;
  void (*prepare)(const fs::path& dir);  // makes "out" in dir
  const char* message;                   // after "DIR/out"
};

const DirectoryCase directory_cases[] = {
    {"a file", [](const fs::path& d) { write_file(d / "out", "x"); }, ": not a directory"},
    {"a link to nothing", [](const fs::path& d) { fs::create_symlink("gone", d / "out"); },
     ": a symbolic link to gone, which does not exist"},
};

TEST(OutputSet, AnOutputDirectoryThatCannotBeOneIsNamed) {
  for (const DirectoryCase& c : directory_cases) {
    Scratch dir;
    c.prepare(dir.path());
    OutputSet set;
    try {
      // Asks for a directory below "out", yet the message has to name "out", the part that stands
      // in the way.
      set.make_directory(dir / "out" / "inner");
      ADD_FAILURE() << c.name << ": made";
    } catch (const OutputError& e) {
      EXPECT_EQ(std::string(e.what()), (dir / "out").string() + c.message) << c.name;
    }
  }
}

TEST(OutputSet, AWriteThatFailsThrowsAtOnceNamingTheFile) {
  Scratch dir;
  // In a child, under a file size limit in place of a full device.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // By default SIGXFSZ ends the process at the limit; ignored, it lets the write fail with
    // EFBIG, the "File too large" expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100000, 100000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int result = 1;
    {
      // Lives in an inner block so that its destructor removes the temporary before _exit, which
      // would skip it; the parent then expects an empty directory.
      OutputSet set;
      std::ostream& out = set.add(dir / "big.csv");
      try {
        for (int i = 0; i < 1000000; ++i) out << "a line of the file\n";
      } catch (const OutputError& e) {
        const std::string expected =
            (dir / "big.csv").string() + ": cannot be written (File too large)";
        result = std::string(e.what()) == expected ? 0 : 2;
      }
    }
    ::_exit(result);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no failure seen, 2: another message";
  EXPECT_TRUE(names_in(dir.path()).empty());
}

TEST(OutputSet, TwoRunsCannotWriteInOneDirectory) {
  Scratch dir;
  OutputSet first;
  first.lock_directory(dir.path());
  // Both sets live in one process, so the lock must tell holders apart within it, which fcntl
  // record locks would not do.
  OutputSet second;
  try {
    second.lock_directory(dir.path());
    ADD_FAILURE() << "locked twice";
  } catch (const OutputError& e) {
    EXPECT_EQ(std::string(e.what()),
              dir.path().string() + ": another run is writing in this directory");
  }
  // The first set still holds the lock, and a refused attempt reports busy without handing over a
  // descriptor to close.
  const LockAttempt attempt = try_lock_directory(dir.path());
  EXPECT_TRUE(attempt.busy);
  EXPECT_EQ(attempt.fd, -1);
}

}  // namespace
}  // namespace output
