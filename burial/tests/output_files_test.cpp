// burial's output files against what else lives in the directory: a second
// run at the same time, links in place of the files, a file being written
// named as the input, and a screen that is lost on the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "burial/tests/live_burial.h"
#include "burial/tests/run_burial.h"
#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string history = "100 1.0\n50 0.5\n";
// Set-up for file entry from the name typed, metric, no shale values;
// temperature and gradient; not exposed.
std::string file_keys(const std::string& name) {
  return "n\nFiles\n2\ny\nn\n" + name + "\n20\n30\nn\n";
}

std::string content_of(const fs::path& path) {
  return read_whole_file(path).value_or("");
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class OutputFiles : public ::testing::Test {
 protected:
  OutputFiles() { fs::create_directory(work()); }
  fs::path work() const { return scratch_.path() / "work"; }

  // The three files of a lone run on the history, in a directory of its own.
  static const RunResult& lone_run() {
    static const RunResult result = run_burial(file_keys("hist.dat"), {{"HIST.DAT", history}});
    return result;
  }
  // A whole run in the working directory, on the keys.
  struct Run {
    int status;
    std::string screen, errors;
  };
  Run run_here(const std::string& keys) const {
    LiveBurial run(work());
    run.type(keys);
    run.end_keyboard();
    const int status = run.wait();
    return {status, run.screen(), run.errors()};
  }

  void expect_files_of_a_lone_run() const {
    EXPECT_EQ(content_of(work() / "BURIAL.DAT"), lone_run().burial_dat);
    EXPECT_EQ(content_of(work() / "MATURE.DAT"), lone_run().mature_dat);
    EXPECT_EQ(content_of(work() / "MONI.DAT"), lone_run().moni_dat);
  }

 private:
  ScratchDir scratch_{"burial-files"};
};

// A second run started while the first waits at its first question is
// refused before it touches a file; the first then runs as if alone.
TEST_F(OutputFiles, SecondRunInTheDirectoryIsRefused) {
  write(work() / "HIST.DAT", history);
  LiveBurial first(work());
  ASSERT_TRUE(first.wait_for_screen("Do you need help? "));
  write(work() / "MONI.DAT", "an older log\r\n");

  LiveBurial second(work());
  second.type(file_keys("hist.dat"));
  second.end_keyboard();
  EXPECT_EQ(second.wait(), 1);
  EXPECT_EQ(second.screen(), "Another run of burial is writing in this directory.\n");
  EXPECT_EQ(content_of(work() / "BURIAL.DAT"), "");
  EXPECT_EQ(content_of(work() / "MONI.DAT"), "an older log\r\n");
  EXPECT_FALSE(fs::exists(work() / "MATURE.DAT"));

  first.type(file_keys("hist.dat"));
  first.end_keyboard();
  EXPECT_EQ(first.wait(), 0) << first.screen();
  expect_files_of_a_lone_run();
  // The lock is gone with the run: the next one runs.
  const RunResult next = run_burial(file_keys("hist.dat"), {{"HIST.DAT", history}});
  EXPECT_EQ(next.status, 0);
}

// Whatever an output file's name stood for (the history itself, through a
// symbolic or a hard link, or a file elsewhere) keeps its contents; the
// name becomes a file of its own, and the run is what it is alone.
TEST_F(OutputFiles, LinksInPlaceOfTheFilesAreReplaced) {
  struct Case {
    const char* what;
    const char* output;
    std::function<void(const fs::path& target, const fs::path& link)> make;
    const char* target;  // beside the working directory, or the history
  };
  const auto symlink = [](const fs::path& t, const fs::path& l) { fs::create_symlink(t, l); };
  const auto hard_link = [](const fs::path& t, const fs::path& l) { fs::create_hard_link(t, l); };
  const Case cases[] = {
      {"BURIAL.DAT a symbolic link to the history", "BURIAL.DAT", symlink, "work/HIST.DAT"},
      {"BURIAL.DAT a hard link to the history", "BURIAL.DAT", hard_link, "work/HIST.DAT"},
      {"MATURE.DAT a symbolic link to the history", "MATURE.DAT", symlink, "work/HIST.DAT"},
      {"MONI.DAT a hard link to the history", "MONI.DAT", hard_link, "work/HIST.DAT"},
      {"MONI.DAT a symbolic link out of the directory", "MONI.DAT", symlink, "KEEP.TXT"},
      {"BURIAL.DAT a link to a file not there", "BURIAL.DAT", symlink, "NONE.TXT"},
  };
  const fs::path root = work().parent_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"BURIAL.DAT", "MATURE.DAT", "MONI.DAT"}) fs::remove(work() / name);
    write(work() / "HIST.DAT", history);
    write(root / "KEEP.TXT", "kept\n");
    fs::remove(root / "NONE.TXT");
    c.make(root / c.target, work() / c.output);

    const Run run = run_here(file_keys("hist.dat"));
    EXPECT_EQ(run.status, 0) << run.screen;
    EXPECT_EQ(content_of(work() / "HIST.DAT"), history);
    EXPECT_EQ(content_of(root / "KEEP.TXT"), "kept\n");
    EXPECT_FALSE(fs::exists(root / "NONE.TXT"));
    EXPECT_FALSE(fs::is_symlink(work() / c.output));
    EXPECT_EQ(fs::hard_link_count(work() / c.output), 1u);
    expect_files_of_a_lone_run();
  }
}

// The input named must be a file to read: not a file the run is writing
// (BURIAL.DAT, emptied at the start, by its name or through a link) and not
// the keyboard.
TEST_F(OutputFiles, InputThatCannotBeReadAsAHistoryIsRefused) {
  struct Case {
    const char* name;
    const char* report;
  };
  const Case cases[] = {
      {"burial.dat",
       "? Error: File in use error in file BURIAL.DAT\n  Error Code 1004, Status  000C"},
      {"link.dat", "? Error: File in use error in file LINK.DAT\n  Error Code 1004, Status  000C"},
      {"con", "? Error: Protected file error in file CON\n  Error Code 1004, Status  000B"},
      {"User", "? Error: Protected file error in file USER\n  Error Code 1004, Status  000B"},
  };
  fs::create_symlink("BURIAL.DAT", work() / "LINK.DAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(work() / "BURIAL.DAT", history);
    // The keyboard would also hold a history after the name.
    const Run run = run_here(file_keys(c.name) + "100 1.0\n50 0.5\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.screen.find(std::string("\n") + c.report + "\n"), std::string::npos)
        << run.screen;
    EXPECT_EQ(content_of(work() / "BURIAL.DAT"), "");
    EXPECT_FALSE(fs::exists(work() / "MATURE.DAT"));
  }
}

// The history itself read through MATURE.DAT and MONI.DAT, which are
// replaced only after it is read.
TEST_F(OutputFiles, MaturationFilesServeAsTheInput) {
  for (const char* name : {"MATURE.DAT", "MONI.DAT"}) {
    SCOPED_TRACE(name);
    write(work() / name, history);
    const Run run = run_here(file_keys(name));
    EXPECT_EQ(run.status, 0) << run.screen;
    expect_files_of_a_lone_run();
  }
}

// The screen lost once the dialogue has begun (burial < answers | head -1):
// the run goes on to write its files whole, ends with status 1 and says on
// standard error why; an error report is shown there too.
TEST_F(OutputFiles, ClosedScreenPipeIsNoSilentDeath) {
  struct Case {
    const char* input;
    const char* errors;
    bool whole_run;  // the files are those of a lone run
  };
  const Case cases[] = {
      {"hist.dat", "burial: cannot write the screen output\n", true},
      {"none.dat",
       "? Error: File not found error in file NONE.DAT\n  Error Code 1004, Status  000A\n", false},
  };
  write(work() / "HIST.DAT", history);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    LiveBurial run(work());
    ASSERT_TRUE(run.wait_for_screen("Do you need help? "));
    run.close_screen();
    run.type(file_keys(c.input));
    run.end_keyboard();
    EXPECT_EQ(run.wait(), 1);
    EXPECT_EQ(run.errors(), c.errors);
    if (c.whole_run) expect_files_of_a_lone_run();
  }
}

// Standard output closed by the caller (burial < answers >&-) in a
// directory that cannot be locked (here: one that cannot be read, as root by
// a user without rights). The number of the closed stream must not go to a
// file the run writes, which would then take the screen's text: the files
// are those of a lone run, and with its screen lost the run ends with
// status 1 and says why.
TEST_F(OutputFiles, ClosedStandardOutputSendsNothingIntoTheFiles) {
  const fs::path root = work().parent_path();
  write(work() / "HIST.DAT", history);
  // The exact name: the directory cannot be searched for a name in
  // another case.
  write(root / "keys.txt", file_keys("HIST.DAT"));
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(work(), fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                              fs::perms::group_exec | fs::perms::others_write |
                              fs::perms::others_exec);
  ChildOptions options{BURIAL_EXE,
                       {},
                       work(),
                       {Redirect::to_file(0, root / "keys.txt", O_RDONLY),
                        Redirect::to_file(2, root / "errors.txt", O_WRONLY | O_CREAT | O_TRUNC),
                        Redirect::closed(1)}};
  options.drop_root = true;
  const ChildEnd end = ChildProcess(options).wait_for(std::chrono::seconds(60));
  fs::permissions(work(), fs::perms::owner_all);
  ASSERT_FALSE(end.signalled) << end.status;
  if (end.status == ChildOptions::cannot_drop_rights)
    GTEST_SKIP() << "cannot run the program as another user here";
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(content_of(root / "errors.txt"), "burial: cannot write the screen output\n");
  expect_files_of_a_lone_run();
}

}  // namespace
