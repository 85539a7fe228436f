// The grid and plot files of the built chooser, as users' runs meet them: a
// run that fails (a file size limit in place of a full device, no gnuplot,
// a directory in the way) replaces neither file; links are replaced, not
// written through; names with newlines and quotes never become gnuplot
// commands; a signal during a long write leaves the old file and no
// temporary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chooser/cli/tests/run_cli.h"
#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace chooser::cli {
namespace {

namespace fs = std::filesystem;
using testing::write_file;

constexpr const char* few_points =
    "0 0 1.23456789012\n1000 0 2.34567890123\n0 1000 3.45678901234\n"
    "1000 1000 4.56789012345\n500 500 5.67890123456\n";

bool have_gnuplot() {
  return std::system("command -v gnuplot >/dev/null 2>&1") == 0;
}

// A run's places: the directory it runs and writes in, its TMPDIR (where
// the plot's scratch files go) and HOME, and where its standard output and
// errors go, apart from the files it writes.
class Places {
 public:
  Places() {
    for (const fs::path& dir : {work(), tmp(), logs()}) fs::create_directory(dir);
    write_file(work() / "few.xyz", few_points);
  }
  fs::path root() const { return root_.path(); }
  fs::path work() const { return root() / "work"; }
  fs::path tmp() const { return root() / "tmp"; }
  fs::path logs() const { return root() / "logs"; }

  // chooser with the words, through env: TMPDIR and HOME here, no display,
  // the settings given; standard streams into logs.
  ChildOptions options(const std::vector<std::string>& words,
                       const std::vector<std::string>& settings = {}, long size_limit = -1) const {
    std::vector<std::string> args{"-u",
                                  "DISPLAY",
                                  "-u",
                                  "WAYLAND_DISPLAY",
                                  "TMPDIR=" + tmp().string(),
                                  "HOME=" + work().string()};
    args.insert(args.end(), settings.begin(), settings.end());
    args.push_back(CHOOSER_EXE);
    args.insert(args.end(), words.begin(), words.end());
    ChildOptions o{"/usr/bin/env",
                   args,
                   work(),
                   {Redirect::to_file(0, "/dev/null", O_RDONLY),
                    Redirect::to_file(1, logs() / "out", O_WRONLY | O_CREAT | O_TRUNC),
                    Redirect::to_file(2, logs() / "err", O_WRONLY | O_CREAT | O_TRUNC)}};
    o.file_size_limit = size_limit;
    return o;
  }
  ChildEnd run(const std::vector<std::string>& words, const std::vector<std::string>& settings = {},
               long size_limit = -1) const {
    ChildProcess child(options(words, settings, size_limit));
    return child.wait_for(std::chrono::seconds(120));
  }
  std::string out() const { return read_whole_file(logs() / "out").value_or(""); }
  std::string err() const { return read_whole_file(logs() / "err").value_or(""); }

 private:
  ScratchDir root_{"chooser-out"};
};

// What a directory holds: each name with the content of its file, the
// target of its link, or "<dir>".
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> held;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      held[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      held[name] = "<dir>";
    } else {
      held[name] = read_whole_file(entry.path()).value_or("?");
    }
  }
  return held;
}

// The names in the directory, hidden ones (temporaries) too.
std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

bool whole_svg(const std::string& data) {
  const auto last = data.find_last_not_of(" \n");
  return data.starts_with("<?xml") && last != std::string::npos &&
         data.substr(0, last + 1).ends_with("</svg>");
}

bool ends_with_png_end(const std::string& data) {
  return data.starts_with("\x89PNG") && data.ends_with(std::string("IEND\xAE\x42\x60\x82", 8));
}

// --- a run that fails replaces neither file ---

struct FailureCase {
  const char* name;
  std::vector<std::string> words;
  long size_limit;                        // bytes; -1: none
  std::vector<std::string> settings;      // for env
  void (*prepare)(const fs::path& work);  // or nullptr
  const char* said;                       // the whole message
  bool needs_gnuplot;
};

// 1001 by 1001 cells: some 14 MB; 11 by 11: under 2 kB, its plot some
// 25 kB of PNG or 30 kB of SVG.
const std::vector<std::string> big_grid = {"few.xyz", "--grid", "nearest", "--cell",
                                           "1",       "-o",     "grid.asc"};
const std::vector<std::string> small_grid = {"few.xyz", "--grid", "nearest", "--cell",
                                             "100",     "-o",     "grid.asc"};

std::vector<std::string> with(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

const FailureCase failure_cases[] = {
    {"a grid past the size limit",
     big_grid,
     100000,
     {},
     nullptr,
     "chooser: grid.asc: cannot be written (File too large)\n",
     false},
    {"a grid past the size limit, with its plot",
     with(big_grid, {"--plot", "-o", "plot.svg"}),
     100000,
     {},
     nullptr,
     "chooser: grid.asc: cannot be written (File too large)\n",
     false},
    {"an SVG plot past the size limit",
     with(small_grid, {"--plot", "-o", "plot.svg"}),
     10000,
     {},
     nullptr,
     "chooser: plot.svg: gnuplot did not write the whole plot",
     true},
    {"a PNG plot past the size limit",
     with(small_grid, {"--plot", "-o", "plot.png"}),
     10000,
     {},
     nullptr,
     "chooser: plot.png: gnuplot did not write the whole plot",
     true},
    {"a plot file that is a directory",
     with(small_grid, {"--plot", "-o", "plot.svg"}),
     -1,
     {},
     [](const fs::path& work) {
       fs::remove(work / "plot.svg");
       fs::create_directory(work / "plot.svg");
     },
     "chooser: plot.svg: cannot be replaced (Is a directory)\n",
     false},
    {"no gnuplot",
     with(small_grid, {"--plot", "-o", "plot.svg"}),
     -1,
     {"PATH=/nonexistent"},
     nullptr,
     "chooser: gnuplot not found; install it (Debian: gnuplot-nox)\n",
     false},
    {"no display for the plot's window",
     with(small_grid, {"--plot"}),
     -1,
     {},
     nullptr,
     "chooser: no display for the plot window (DISPLAY is not set); draw it into a file with -o "
     "FILE.svg or -o FILE.png\n",
     false},
    {"a grid into a directory that is not there",
     {"few.xyz", "--grid", "nearest", "-o", "no/g.asc"},
     -1,
     {},
     nullptr,
     "chooser: no/g.asc: cannot be written (No such file or directory)\n",
     false},
};

TEST(OutputFiles, ARunThatFailsReplacesNeitherFileAndSaysWhy) {
  for (const FailureCase& c : failure_cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_gnuplot && !have_gnuplot()) continue;
    const Places places;
    write_file(places.work() / "grid.asc", "old grid\n");
    write_file(places.work() / "plot.svg", "old svg\n");
    write_file(places.work() / "plot.png", "old png\n");
    if (c.prepare != nullptr) c.prepare(places.work());
    const auto before = snapshot(places.work());
    const ChildEnd end = places.run(c.words, c.settings, c.size_limit);
    EXPECT_EQ(end.status, 1) << places.err();
    EXPECT_TRUE(places.err().starts_with(c.said)) << places.err();
    EXPECT_EQ(places.err().find(places.tmp().string()), std::string::npos) << places.err();
    EXPECT_TRUE(places.out().empty()) << places.out();
    // Nothing replaced, no temporary left, no scratch file either.
    EXPECT_EQ(snapshot(places.work()), before);
    EXPECT_TRUE(names_in(places.tmp()).empty());
  }
}

// gnuplot fails: our words, its message; and how it was run. A stand-in
// on PATH notes its directory, arguments and script, and fails as gnuplot
// does.
TEST(OutputFiles, GnuplotRunsInAPrivateDirectoryOnAScriptThatHoldsNoName) {
  const Places places;
  const fs::path bin = places.root() / "bin";
  fs::create_directory(bin);
  write_file(bin / "gnuplot",
             "#!/bin/sh\n"
             "log=\"$NOTES\"\n"
             "{ pwd; for word in \"$@\"; do printf '[%s]\\n' \"$word\"; done; } > \"$log/run\"\n"
             "cp plot.gp \"$log/script\"\n"
             "printf '\\nplot what\\n     ^\\n\"plot.gp\" line 20: no such thing\\n' >&2\n"
             "exit 1\n");
  fs::permissions(bin / "gnuplot", fs::perms::owner_all);
  write_file(places.work() / "plot.svg", "old svg\n");
  const std::string points = "pts 'name'.xyz";
  write_file(places.work() / points, few_points);
  const ChildEnd end = places.run(
      {points, "--grid", "nearest", "--cell", "100", "-o", "grid.asc", "--plot", "-o", "plot.svg"},
      {"PATH=" + bin.string() + ":/usr/bin:/bin", "NOTES=" + places.logs().string()});
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(places.err(), "chooser: plot.svg: gnuplot could not draw the plot: no such thing\n");
  EXPECT_EQ(read_whole_file(places.work() / "plot.svg"), "old svg\n");
  EXPECT_FALSE(fs::exists(places.work() / "grid.asc"));

  const std::string run = read_whole_file(places.logs() / "run").value_or("");
  EXPECT_TRUE(run.starts_with(places.tmp().string() + "/chooser-plot-")) << run;
  EXPECT_NE(run.find("\n[-c]\n[plot.gp]\n[" + points + ": nearest neighbour (polygonal)]\n"),
            std::string::npos)
      << run;
  const std::string script = read_whole_file(places.logs() / "script").value_or("");
  EXPECT_NE(script.find("set title ARG1 noenhanced\n"), std::string::npos) << script;
  for (const char* never : {"set output", "plot.svg", "pts", "/"}) {
    EXPECT_EQ(script.find(never), std::string::npos) << never << " in\n" << script;
  }
  EXPECT_TRUE(names_in(places.tmp()).empty());
}

// --- links ---

struct LinkCase {
  const char* name;
  std::vector<std::string> words;
  const char* link;  // the -o name, a symbolic link ...
  const char* to;    // ... to this
  bool target_exists;
  bool needs_gnuplot;
};

const LinkCase link_cases[] = {
    {"a grid through a link", with(small_grid, {}), "grid.asc", "elsewhere", true, false},
    {"a grid through a dangling link", with(small_grid, {}), "grid.asc", "missing", false, false},
    {"a grid through a link out of the directory", with(small_grid, {}), "grid.asc",
     "../logs/elsewhere", true, false},
    {"a plot through a link",
     {"few.xyz", "--grid", "nearest", "--cell", "100", "--plot", "-o", "plot.png"},
     "plot.png",
     "elsewhere",
     true,
     true},
};

TEST(OutputFiles, ALinkIsReplacedByAFileOfItsOwnNotWrittenThrough) {
  for (const LinkCase& c : link_cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_gnuplot && !have_gnuplot()) continue;
    const Places places;
    const fs::path target = places.work() / c.to;
    if (c.target_exists) write_file(target, "keep me\n");
    fs::create_symlink(c.to, places.work() / c.link);
    const ChildEnd end = places.run(c.words);
    ASSERT_EQ(end.status, 0) << places.err();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(places.work() / c.link)));
    const std::string written = read_whole_file(places.work() / c.link).value_or("");
    EXPECT_TRUE(written.starts_with("ncols 11\n") || ends_with_png_end(written))
        << written.substr(0, 40);
    if (c.target_exists) {
      EXPECT_EQ(read_whole_file(target), "keep me\n");
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    }
  }
}

// --- names ---

// A name that ends a gnuplot string and runs a command after it, were it
// spliced into a script; HOME is the work directory, so that the command
// would leave PWNED there.
std::string sly(const std::string& start, const std::string& extension) {
  return start + "\nsystem(\"cd && touch PWNED\")\n'\\ <b>&" + extension;
}

bool pwned_anywhere(const fs::path& root) {
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().filename() == "PWNED") return true;
  }
  return false;
}

TEST(OutputFiles, NamesWithNewlinesAndQuotesAreJustNames) {
  const bool gnuplot = have_gnuplot();
  for (const char* extension : {".svg", ".png", ""}) {
    SCOPED_TRACE(*extension != '\0' ? extension : "the grid alone");
    const Places places;
    const std::string points = sly("points", ".xyz");
    const std::string grid = sly("grid", ".asc");
    const std::string plot = sly("plot", extension);
    write_file(places.work() / points, few_points);
    std::vector<std::string> words{points, "--grid", "nearest", "--cell", "100", "-o", grid};
    if (*extension != '\0') {
      if (!gnuplot) continue;
      words = with(words, {"--plot", "-o", plot});
    }
    const ChildEnd end = places.run(words);
    ASSERT_EQ(end.status, 0) << places.err();
    EXPECT_TRUE(read_whole_file(places.work() / grid).value_or("").starts_with("ncols 11\n"));
    if (std::string(extension) == ".svg") {
      // The title shows the points' name as it is, in lines of text.
      const std::string svg = read_whole_file(places.work() / plot).value_or("");
      EXPECT_NE(svg.find("system(\"cd &amp;&amp; touch PWNED\")"), std::string::npos);
      EXPECT_TRUE(whole_svg(svg));
    } else if (std::string(extension) == ".png") {
      EXPECT_TRUE(ends_with_png_end(read_whole_file(places.work() / plot).value_or("")));
    }
    // On the terminal the name's line ends are shown, not made.
    std::string shown_grid;
    for (const char c : grid) shown_grid += c == '\n' ? std::string("\\x0a") : std::string(1, c);
    EXPECT_NE(places.err().find("chooser: wrote " + shown_grid + ": nearest neighbour"),
              std::string::npos)
        << places.err();
    EXPECT_FALSE(pwned_anywhere(places.root()));
    EXPECT_TRUE(names_in(places.tmp()).empty());
  }
}

// --- signals ---

constexpr int terminating_signals[] = {SIGTERM, SIGINT, SIGHUP};

// Whether the directory holds a temporary of the file: ".NAME.XXXXXX".
bool temporary_of(const fs::path& dir, const std::string& name) {
  for (const std::string& held : names_in(dir)) {
    if (held.starts_with("." + name + ".")) return true;
  }
  return false;
}

// Waits until the file is being written (a temporary of it is there, or
// the file itself changes) or the run has ended (not reaped: the
// ChildProcess does that), then sends the signal.
void signal_while_writing(const ChildProcess& child, const fs::path& dir, const std::string& name,
                          int signal_number) {
  const std::string old = read_whole_file(dir / name).value_or("");
  const auto changed = [&] {
    std::error_code ec;
    const auto size = fs::file_size(dir / name, ec);
    return ec || size != old.size();
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!temporary_of(dir, name) && !changed() && std::chrono::steady_clock::now() < deadline) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child.pid()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == child.pid()) {
      break;
    }
    ::usleep(200);
  }
  ::kill(child.pid(), signal_number);
}

// 2001 by 2001 cells of long numbers: some 56 MB, long enough in the
// writing for the signal to come in the middle of it, mostly. Where the run
// was faster, the whole new grid is in place; never a part of it.
TEST(OutputFiles, ASignalDuringALongGridWriteLeavesTheOldFileAndNoTemporary) {
  const std::vector<std::string> words{"few.xyz", "--grid", "nearest", "--cell",
                                       "0.5",     "-o",     "big.asc"};
  std::string whole;
  {
    const Places places;
    ASSERT_EQ(places.run(words).status, 0) << places.err();
    whole = read_whole_file(places.work() / "big.asc").value_or("");
    ASSERT_TRUE(whole.starts_with("ncols 2001\nnrows 2001\n"));
  }
  for (const int signal_number : terminating_signals) {
    SCOPED_TRACE(::strsignal(signal_number));
    const Places places;
    write_file(places.work() / "big.asc", "old grid\n");
    ChildProcess child(places.options(words));
    signal_while_writing(child, places.work(), "big.asc", signal_number);
    const ChildEnd end = child.wait_for(std::chrono::seconds(120));
    const std::string left = read_whole_file(places.work() / "big.asc").value_or("");
    EXPECT_TRUE(left == "old grid\n" || left == whole)
        << "a grid of " << left.size() << " bytes in place of " << whole.size();
    if (left == "old grid\n") {
      EXPECT_EQ(end.status, 128 + signal_number);
    } else {
      EXPECT_TRUE(end.status == 0 || end.status == 128 + signal_number) << end.status;
    }
    EXPECT_EQ(names_in(places.work()), (std::set<std::string>{"big.asc", "few.xyz"}));
  }
}

// The grid and the plot are one set: a signal while gnuplot draws leaves
// both old files, no temporary and no scratch file; or, where the run was
// faster, both new ones.
TEST(OutputFiles, ASignalWhileGnuplotDrawsLeavesBothOldFilesAndNoScratch) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const std::vector<std::string> words{"few.xyz", "--grid",   "nearest", "--cell", "2",
                                       "-o",      "grid.asc", "--plot",  "-o",     "plot.png"};
  std::string whole_grid;
  {
    const Places places;
    ASSERT_EQ(places.run(words).status, 0) << places.err();
    whole_grid = read_whole_file(places.work() / "grid.asc").value_or("");
  }
  for (const int signal_number : terminating_signals) {
    SCOPED_TRACE(::strsignal(signal_number));
    const Places places;
    write_file(places.work() / "grid.asc", "old grid\n");
    write_file(places.work() / "plot.png", "old png\n");
    ChildProcess child(places.options(words));
    signal_while_writing(child, places.work(), "plot.png", signal_number);
    const ChildEnd end = child.wait_for(std::chrono::seconds(120));
    const std::string grid = read_whole_file(places.work() / "grid.asc").value_or("");
    const std::string plot = read_whole_file(places.work() / "plot.png").value_or("");
    if (grid == "old grid\n") {
      EXPECT_EQ(plot, "old png\n");
      EXPECT_EQ(end.status, 128 + signal_number);
    } else {
      EXPECT_EQ(grid, whole_grid);
      EXPECT_TRUE(ends_with_png_end(plot));
      EXPECT_TRUE(end.status == 0 || end.status == 128 + signal_number) << end.status;
    }
    EXPECT_EQ(names_in(places.work()), (std::set<std::string>{"few.xyz", "grid.asc", "plot.png"}));
    EXPECT_TRUE(names_in(places.tmp()).empty());
  }
}

}  // namespace
}  // namespace chooser::cli
