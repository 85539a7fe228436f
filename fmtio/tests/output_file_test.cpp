// Files opened for writing: records on disk as soon as they are complete,
// links replaced instead of written through, a file being written refused
// as a file to read, and the error report seen when the screen is lost.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "fmtio/io_state.h"
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

namespace fs = std::filesystem;

using OutputFiles = IoTest;

TEST_F(OutputFiles, EachRecordIsOnDiskAsSoonAsItIsComplete) {
  Io& io = make_io();
  open_unit(io, 10, "BURIAL.DAT", OpenMode::new_file);
  write_formatted(io, 10, Format("(1x,f10.2,1x,f10.4)"), {100.0f, 1.5f});
  EXPECT_EQ(read_file("BURIAL.DAT"), "     100.00     1.5000\r\n");
  // A record kept open by `$` reaches the file with its end.
  write_formatted(io, 10, Format("(' part',$)"));
  EXPECT_EQ(read_file("BURIAL.DAT"), "     100.00     1.5000\r\n");
  write_formatted(io, 10, Format("(' end')"));
  EXPECT_EQ(read_file("BURIAL.DAT"), "     100.00     1.5000\r\n part end\r\n");
}

// A signal that ends the program while a record is on its way, which the
// kernel may leave half written when the signal kills the process: the
// handler cuts the file back to its whole records, then the process ends as
// the signal ends it by default. In a child process, which the signal ends.
TEST_F(OutputFiles, SignalCutsTheRecordOnItsWay) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    fs::remove(dir_ / "MONI.DAT");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (const int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
      Io& io = make_io();
      open_unit(io, 12, "MONI.DAT", OpenMode::new_file);
      write_formatted(io, 12, Format("(' whole')"));
      // The first bytes of the next record, as a write stopped part-way
      // leaves them.
      if (::write(io.state().units[12].output.fd(), " ha", 3) != 3) ::_exit(2);
      cut_files_on_signals();
      ::raise(signal_number);
      ::_exit(3);  // the signal did not end the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "status " << status;
    EXPECT_EQ(read_file("MONI.DAT"), " whole\r\n");
  }
}

// However the name stood for another file, that file keeps its contents and
// the name becomes a file of its own.
TEST_F(OutputFiles, LinksAreReplacedNotWrittenThrough) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& target, const fs::path& link);
  };
  const Case cases[] = {
      {"symbolic link", [](const fs::path& t, const fs::path& l) { fs::create_symlink(t, l); }},
      {"hard link", [](const fs::path& t, const fs::path& l) { fs::create_hard_link(t, l); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_ / "MONI.DAT");
    write_file("HISTORY.DAT", "100 1.0\n");
    c.make(dir_ / "HISTORY.DAT", dir_ / "MONI.DAT");
    Io& io = make_io();
    open_unit(io, 12, "MONI.DAT", OpenMode::new_file);
    write_formatted(io, 12, Format("(' new')"));
    close_unit(io, 12);
    EXPECT_EQ(read_file("HISTORY.DAT"), "100 1.0\n");
    EXPECT_EQ(read_file("MONI.DAT"), " new\r\n");
    EXPECT_FALSE(fs::is_symlink(dir_ / "MONI.DAT"));
    EXPECT_EQ(fs::hard_link_count(dir_ / "MONI.DAT"), 1u);
  }
}

TEST_F(OutputFiles, DanglingLinkIsReplacedWithoutMakingItsTarget) {
  fs::create_symlink(dir_ / "ELSEWHERE.TXT", dir_ / "BURIAL.DAT");
  Io& io = make_io();
  open_unit(io, 10, "BURIAL.DAT", OpenMode::new_file);
  close_unit(io, 10);
  EXPECT_FALSE(fs::exists(dir_ / "ELSEWHERE.TXT"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "BURIAL.DAT")));
}

// A file opened for writing read back as the input: by its own name, or
// through a link to it. Closed again, it reads as any file.
TEST_F(OutputFiles, FileOpenForWritingIsInUseAsInput) {
  fs::create_symlink(dir_ / "BURIAL.DAT", dir_ / "LINK.DAT");
  for (const char* name : {"burial.dat", "LINK.DAT"}) {
    Io& io = make_io();
    open_unit(io, 10, "BURIAL.DAT", OpenMode::new_file);
    EXPECT_EQ(exit_status([&] { open_unit(io, 9, name, OpenMode::old_file); }), 1) << name;
    const std::string shown = name == std::string("burial.dat") ? "BURIAL.DAT" : name;
    EXPECT_EQ(screen(), "\n? Error: File in use error in file " + shown +
                            "\n  Error Code 1004, Status  000C\n");
  }
  Io& io = make_io();
  open_unit(io, 11, "MATURE.DAT", OpenMode::new_file);
  write_formatted(io, 11, Format("(' 5')"));
  close_unit(io, 11);
  open_unit(io, 9, "mature.dat", OpenMode::old_file);
  float a = 0.0f;
  read_list(io, 9, {&a});
  EXPECT_EQ(a, 5.0f);
}

// The screen lost (a full device, a closed pipe): the report goes to the
// diagnostics stream as well.
TEST_F(OutputFiles, ReportReachesDiagnosticsWhenTheScreenHasFailed) {
  for (const bool screen_failed : {false, true}) {
    std::istringstream keyboard("");
    std::ostringstream screen;
    std::ostringstream diagnostics;
    if (screen_failed) screen.setstate(std::ios::badbit);
    Io io(keyboard, screen, {}, dir_, &diagnostics);
    EXPECT_EQ(exit_status([&] { open_unit(io, 9, "MISSING.DAT", OpenMode::old_file); }), 1);
    EXPECT_EQ(diagnostics.str(), screen_failed
                                     ? "? Error: File not found error in file MISSING.DAT\n"
                                       "  Error Code 1004, Status  000A\n"
                                     : "")
        << screen_failed;
  }
}

// A second run is refused on the screen, or with the screen lost on the
// diagnostics stream.
TEST_F(OutputFiles, OneRunAtATimeHoldsTheDirectory) {
  Io& first = make_io();
  lock_directory(first);
  const std::string message = "Another run of burial is writing in this directory.\n";
  std::istringstream keyboard("");
  for (const bool screen_failed : {false, true}) {
    std::ostringstream screen;
    std::ostringstream diagnostics;
    if (screen_failed) screen.setstate(std::ios::badbit);
    Io second(keyboard, screen, {}, dir_, &diagnostics);
    EXPECT_EQ(exit_status([&] { lock_directory(second); }), 1);
    EXPECT_EQ(screen.str(), screen_failed ? "" : message);
    EXPECT_EQ(diagnostics.str(), screen_failed ? message : "");
  }
  // The lock goes with the run that held it.
  io_.reset();
  std::ostringstream screen;
  Io third(keyboard, screen, {}, dir_);
  lock_directory(third);
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace fmtio::testing
