// The files of a burial-well run as one set, tried as a careful user
// would: a failure anywhere, a full device, a signal, a second run, links
// planted at the names, names that would end a gnuplot string.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/child_process.h"
#include "well/cli/tests/well_run.h"

namespace fs = std::filesystem;

namespace {

const std::string files_well =
    "title Files test well\n"
    "units m\n"
    "regime 100 20 30\n"
    "unit Lower 100 50 1000 shale\n"
    "unit Upper 50 0 1000 sandstone\n"
    "ro 1500 0.6\n"
    "temperature 1800 75\n";

const std::vector<std::string> every_file = {
    "horizons.csv", "windows.csv",        "calibration.csv",   "fit.csv",
    "sweep.csv",    "burial-history.svg", "burial-history.png"};

bool have_gnuplot() {
  return std::system("command -v gnuplot >/dev/null 2>&1") == 0;
}

// The names in dir that start with a dot: temporaries left behind.
std::vector<std::string> hidden_in(const fs::path& dir) {
  std::vector<std::string> hidden;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.')) hidden.push_back(fs::relative(entry.path(), dir).string());
  }
  return hidden;
}

// A directory with the well and an old set of files in out/.
struct OldSet {
  ScratchDir dir{"burial-well-set"};
  OldSet() {
    write_file(dir.path() / "well.txt", files_well);
    fs::create_directory(dir.path() / "out");
    for (const std::string& name : every_file) write_file(out() / name, "old " + name);
  }
  fs::path out() const { return dir.path() / "out"; }
  void expect_unchanged(const std::string& context) const {
    for (const std::string& name : every_file) {
      EXPECT_EQ(read_whole_file(out() / name).value_or("(none)"), "old " + name)
          << context << ": " << name;
    }
    EXPECT_EQ(hidden_in(dir.path()), std::vector<std::string>{}) << context;
  }
};

// burial-well started in dir, its messages in dir/../err when asked.
ChildOptions well_options(const fs::path& dir, const std::vector<std::string>& args,
                          const fs::path& err, long file_size_limit = -1) {
  ChildOptions options{
      BURIAL_WELL_EXE,
      args,
      dir,
      {Redirect::to_file(0, "/dev/null", O_RDONLY), Redirect::to_file(1, "/dev/null", O_WRONLY),
       Redirect::to_file(2, err, O_WRONLY | O_CREAT | O_TRUNC)}};
  options.file_size_limit = file_size_limit;
  return options;
}

// Waits until a temporary of `name` appears in dir (the run is writing it).
bool wait_for_temporary(const fs::path& dir, const std::string& name, ChildProcess& child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline && child.running()) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("." + name + ".")) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A sweep long enough to be caught while it runs (one thread, thousands of
// models).
const std::vector<std::string> long_sweep = {
    "well.txt", "--sweep", "surface=0:40:0.001", "--threads", "1", "-o", "out"};

// Each case puts something in the way of one file of the run: the run
// fails, and no file of the set is replaced.
TEST(RunFiles, AFailureAnywhereInTheRunReplacesNoFileOfTheSet) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  for (const char* blocked :
       {"windows.csv", "calibration.csv", "fit.csv", "sweep.csv", "burial-history.png"}) {
    OldSet set;
    fs::remove(set.out() / blocked);
    fs::create_directory(set.out() / blocked);
    const WellRun run = run_well_in(set.dir.path(), {"well.txt", "--fit", "gradient", "--sweep",
                                                     "surface=5:20:5", "--plot", "-o", "out"});
    EXPECT_EQ(run.status, 1) << blocked;
    EXPECT_NE(run.err.find(std::string(blocked) + ": cannot be replaced (Is a directory)"),
              std::string::npos)
        << run.err;
    fs::remove(set.out() / blocked);
    write_file(set.out() / blocked, std::string("old ") + blocked);
    set.expect_unchanged(blocked);
  }
}

TEST(RunFiles, LinksAtTheNamesAreReplacedNotFollowed) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const ScratchDir dir("burial-well-links");
  write_file(dir.path() / "well.txt", files_well);
  fs::create_directory(dir.path() / "victims");
  fs::create_directory(dir.path() / "out");
  // Links at the names and at names a temporary could be given by a
  // predictable rule (".NAME.PID.part", for the process numbers that come
  // next).
  long last_pid = 0;
  std::ifstream("/proc/sys/kernel/ns_last_pid") >> last_pid;
  for (const std::string& name : every_file) {
    write_file(dir.path() / "victims" / name, "keep");
    fs::create_symlink(dir.path() / "victims" / name, dir.path() / "out" / name);
    for (long pid = last_pid + 1; last_pid > 0 && pid <= last_pid + 64; ++pid) {
      fs::create_symlink(dir.path() / "victims" / name,
                         dir.path() / "out" / ("." + name + "." + std::to_string(pid) + ".part"));
    }
  }
  const WellRun run = run_well_in(dir.path(), {"well.txt", "--fit", "gradient", "--sweep",
                                               "surface=5:20:5", "--plot", "-o", "out"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const std::string& name : every_file) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / "out" / name))) << name;
    EXPECT_EQ(read_whole_file(dir.path() / "victims" / name), "keep") << name;
  }
}

TEST(RunFiles, NamesThatWouldEndAGnuplotStringAreOnlyNames) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const ScratchDir dir("burial-well-names");
  write_file(dir.path() / "well.txt", files_well);
  const fs::path planted = dir.path() / "PWNED";
  for (const std::string quote : {"'", "\""}) {
    const std::string name =
        "out" + quote + "\nsystem(\"touch " + planted.string() + "\")\n" + quote + "\\ #";
    const WellRun run = run_well_in(dir.path(), {"well.txt", "--plot", "-o", name});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(planted)) << "a name ran as a gnuplot command";
    EXPECT_TRUE(fs::is_regular_file(dir.path() / name / "burial-history.svg"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / name / "burial-history.png"));
  }
}

TEST(RunFiles, AFullDeviceStopsTheRunAndReplacesNothing) {
  OldSet set;
  const fs::path err = set.dir.path() / "err";
  ChildProcess child(well_options(set.dir.path(), long_sweep, err, 200000));
  const ChildEnd end = child.wait_for(std::chrono::seconds(60));
  EXPECT_EQ(end.status, 1);
  const std::string message = read_whole_file(err).value_or("");
  EXPECT_NE(message.find("sweep.csv: cannot be written (File too large)"), std::string::npos)
      << message;
  fs::remove(err);
  set.expect_unchanged("a file size limit");
}

// gnuplot ends with status 0 when the device is full under its pictures:
// a picture cut short is found, said, and nothing is replaced.
TEST(RunFiles, APictureCutShortByAFullDeviceReplacesNothing) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  OldSet set;
  const fs::path err = set.dir.path() / "err";
  ChildProcess child(well_options(set.dir.path(), {"well.txt", "--plot", "-o", "out"}, err, 20000));
  const ChildEnd end = child.wait_for(std::chrono::seconds(60));
  EXPECT_EQ(end.status, 1);
  const std::string message = read_whole_file(err).value_or("");
  EXPECT_NE(message.find("burial-history."), std::string::npos) << message;
  EXPECT_EQ(message.find("Burial-history diagram:"), std::string::npos) << message;
  fs::remove(err);
  set.expect_unchanged("a picture past the file size limit");
}

TEST(RunFiles, ASignalLeavesTheOldSetAndNoTemporary) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    OldSet set;
    const fs::path err = set.dir.path() / "err";
    ChildProcess child(well_options(set.dir.path(), long_sweep, err));
    ASSERT_TRUE(wait_for_temporary(set.out(), "sweep.csv", child)) << "the sweep never began";
    ::kill(child.pid(), signal_number);
    const ChildEnd end = child.wait_for(std::chrono::seconds(60));
    EXPECT_TRUE(end.signalled) << signal_number;
    EXPECT_EQ(end.status, 128 + signal_number);
    fs::remove(err);
    set.expect_unchanged("signal " + std::to_string(signal_number));
  }
}

TEST(RunFiles, ASecondRunIntoTheSameDirectoryIsRefused) {
  OldSet set;
  ChildProcess first(well_options(set.dir.path(), long_sweep, set.dir.path() / "err"));
  ASSERT_TRUE(wait_for_temporary(set.out(), "sweep.csv", first));
  const WellRun second = run_well_in(set.dir.path(), {"well.txt", "-o", "out"});
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("out: another run is writing in this directory"), std::string::npos)
      << second.err;
  ::kill(first.pid(), SIGTERM);
  first.wait_for(std::chrono::seconds(60));
  fs::remove(set.dir.path() / "err");
  set.expect_unchanged("two runs");
}

TEST(RunFiles, AnOutputDirectoryThatIsALinkToNothingIsNamed) {
  const ScratchDir dir("burial-well-dangling");
  write_file(dir.path() / "well.txt", files_well);
  fs::create_symlink("gone", dir.path() / "out");
  const WellRun run = run_well_in(dir.path(), {"well.txt", "-o", "out"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("burial-well: out: a symbolic link to gone, which does not exist"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(dir.path() / "gone"));
}

TEST(RunFiles, AColumnAtZeroDegreesThroughoutIsDrawn) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const WellRun run = run_well({"cold.txt", "--plot", "-o", "pictures"},
                               {{"cold.txt",
                                 "title Cold\nunits m\nregime 100 0 0\n"
                                 "unit Lower 100 50 1000 shale\nunit Upper 50 0 1000 shale\n"}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.files.at("pictures/burial-history.svg").find("</svg>"), std::string::npos);
}

}  // namespace
