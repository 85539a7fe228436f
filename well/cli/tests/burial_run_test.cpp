// burial-well --burial-run DIR --plot, run as users run it: the options
// that go with it and those that do not, the files of a run refused as
// burial-plot refuses them (under the name it is given), and drawn into
// the files asked for, made together or not at all.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "burial/files/tests/run_fixture.h"
#include "well/cli/tests/well_run.h"

namespace fs = std::filesystem;
using burial::testing::RunFixture;

namespace {

// Runs burial-well --burial-run on small hand-made runs in a scratch directory, and checks the
// exact messages, the status and the pictures left there. The BurialRun fixture takes away the
// display, writes the run into run/ and puts the common options before those of a case; the tests
// then walk tables of cases with it. Refusals are tested without gnuplot or with a false one,
// while the tests that really draw ask have_gnuplot first and are skipped where it is missing.
// ScopedEnv keeps a changed DISPLAY or PATH from reaching the next case or test.
bool have_gnuplot() {
  return std::system("command -v gnuplot >/dev/null 2>&1") == 0;
}

// An environment variable set (or unset) for as long as the object lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied before the change, because the pointer getenv returns may no longer hold after setenv
    // or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that was unset is unset again, not left empty: programs can tell the two apart.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, perhaps after someone else had set it anew.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name has to outlive the object; the uses here pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// No window opens in a test: no display is named.
class BurialRun : public ::testing::Test {
 protected:
  ScopedEnv x_{"DISPLAY", std::nullopt};
  ScopedEnv wayland_{"WAYLAND_DISPLAY", std::nullopt};
  ScratchDir dir_{"burial-run"};
  fs::path run_dir() const { return dir_.path() / "run"; }
  // The hand-made run written into run/ under the scratch directory.
  void write_run(const RunFixture& fixture = {}) const {
    fs::create_directories(run_dir());
    fixture.write(run_dir());
  }
  // Puts "--burial-run run --plot" before the case's own words. The run is named relative to the
  // scratch directory, which is why messages say "not found in run" and pictures without -o are
  // reported as "./burial-plot.svg".
  WellRun draw(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--burial-run", "run", "--plot"});
    return run_well_in(dir_.path(), args);
  }
};

TEST_F(BurialRun, OptionsThatDoNotGoWithItAreUsageErrors) {
  write_run();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The first three cases use an option of burial runs without --burial-run, the fourth leaves out
  // --plot, and the rest add something that does not go with the pair. The run on disk is a good
  // one, so the words alone can be at fault.
  const std::vector<Case> cases{
      {{"--svg"}, "--svg goes with --burial-run only"},
      {{"--force", "--path", "p.csv"}, "--force goes with --burial-run only"},
      {{"--program-name", "burial-plot"}, "--program-name goes with --burial-run only"},
      {{"--burial-run", "run"}, "--burial-run goes with --plot: the files of a run are drawn"},
      {{"--burial-run", "run", "--plot", "well.txt"},
       "give one input only: --burial-run DIR goes with no --path, --history or WELL"},
      {{"--burial-run", "run", "--plot", "--regime", "20,30"},
       "--regime does not go with --burial-run"},
      {{"--burial-run", "run", "--plot", "--ro", "tti"}, "--ro does not go with --burial-run"},
      {{"--burial-run", "run", "--plot", "--ro-law", "waples-1980"},
       "--ro-law does not go with --burial-run"},
      {{"--burial-run", "run", "--plot", "--screen", "--svg"},
       "--screen goes with neither --svg, --png nor -o"},
      {{"--burial-run", "run", "--plot", "--screen", "-o", "pictures"},
       "--screen goes with neither --svg, --png nor -o"},
  };
  for (const Case& c : cases) {
    const WellRun run = run_well_in(dir_.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    // The whole of standard error is compared, so a second message or a missing hint fails as
    // well.
    EXPECT_EQ(run.err, "burial-well: " + std::string(c.message) + "\nTry burial-well --help.\n");
    EXPECT_EQ(run.files.size(), 4u) << c.message << ": run/ and its three files only";
  }
}

TEST_F(BurialRun, FilesThatCannotBeDrawnAreRefusedUnderTheNameGiven) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::vector<std::string> args;
    std::vector<std::string> told;  // after the name
  };
  // Makes a case from one change to a good run: the result builds a fresh fixture, spoils it and
  // writes it. It holds spoil by value, since it is called long after run_with has returned.
  const auto run_with = [](const std::function<void(RunFixture&)>& spoil) {
    return [spoil](const fs::path& dir) {
      RunFixture fixture;
      spoil(fixture);
      fs::create_directories(dir);
      fixture.write(dir);
    };
  };
  const std::vector<Case> cases{
      {"no files",
       [](const fs::path& dir) { fs::create_directories(dir); },
       {},
       {"BURIAL.DAT not found in run; run burial here first"}},
      {"MATURE.DAT a directory",
       [](const fs::path& dir) {
         fs::create_directories(dir);
         RunFixture().write(dir);
         fs::remove(dir / "MATURE.DAT");
         // The name exists but is not a file, and has to be told as not found, just like a missing
         // one.
         fs::create_directory(dir / "MATURE.DAT");
       },
       {},
       {"MATURE.DAT not found in run; run burial here first"}},
      {"BURIAL.DAT empty, even forced",
       run_with([](RunFixture& f) { f.burial.clear(); }),
       {"--force"},
       {"BURIAL.DAT is empty: no time-depth points to plot"}},
      {"MONI.DAT of an earlier run",
       run_with([](RunFixture& f) {
         // MONI.DAT has the last of the three times: 100000 - 96400 = 3600, the seconds named in
         // the message.
         f.times = {100000, 100000, 96400};
       }),
       {},
       {"BURIAL.DAT is 3600 s newer than MONI.DAT: a later run was broken off",
        "these files do not come from one whole run of burial; run burial again, or draw them "
        "anyway with --force"}},
      {"MATURE.DAT of no record, forced",
       run_with([](RunFixture& f) { f.mature = burial::testing::crlf({"garbage"}); }),
       {"--force"},
       {"warning: MATURE.DAT line 1 is not a time-TTI record",
        "these files do not come from one whole run of burial; drawing them anyway",
        "MATURE.DAT holds no time-TTI points to plot"}},
      {"BURIAL.DAT of no point, forced",
       run_with(
           [](RunFixture& f) { f.burial = burial::testing::crlf({" ********** **********"}); }),
       {"--force"},
       {"warning: BURIAL.DAT starts at **********, MATURE.DAT at 120.00 M.A.",
        "warning: BURIAL.DAT ends at **********, MATURE.DAT at 0.00 M.A.",
        "these files do not come from one whole run of burial; drawing them anyway",
        "BURIAL.DAT holds no time-depth points to plot"}},
      {"a window insisted on without a display",
       run_with([](RunFixture&) {}),
       {"--screen"},
       {"no display to draw on (DISPLAY is unset or gnuplot has no window terminal); use --svg "
        "or --png"}},
  };
  // Each case runs under both names, as every line told must start with the name given by
  // --program-name, or burial-well without it.
  for (const char* name : {"burial-well", "burial-plot"}) {
    for (const Case& c : cases) {
      // Clears what the case before left, such as a directory in the place of MATURE.DAT, so that
      // each starts from its own files.
      fs::remove_all(run_dir());
      c.make(run_dir());
      std::vector<std::string> args = c.args;
      if (std::string(name) != "burial-well") args.insert(args.end(), {"--program-name", name});
      const WellRun run = draw(args);
      EXPECT_EQ(run.status, 1) << c.what;
      std::string told;
      for (const std::string& line : c.told) told += std::string(name) + ": " + line + "\n";
      EXPECT_EQ(run.err, told) << c.what;
      EXPECT_EQ(run.out, "") << c.what;
      for (const auto& [file, content] : run.files)
        EXPECT_TRUE(file.starts_with("run")) << c.what << ": " << file << " written";
    }
  }
}

TEST_F(BurialRun, DrawsTheFilesAskedForIntoADirectoryMadeForThem) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  write_run();
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> written;  // and named on standard output
  };
  const std::vector<Case> cases{
      {{}, {"burial-plot.svg", "burial-plot.png"}},
      {{"--svg"}, {"burial-plot.svg"}},
      {{"--png", "-o", "new/pictures"}, {"new/pictures/burial-plot.png"}},
      {{"-o", "new/pictures"}, {"new/pictures/burial-plot.svg", "new/pictures/burial-plot.png"}},
  };
  for (const Case& c : cases) {
    // The directory and the pictures of the case before are removed, so that this one has to make
    // its own and the count of pictures below is exact: a picture not asked for fails too.
    fs::remove_all(dir_.path() / "new");
    for (const char* name : {"burial-plot.svg", "burial-plot.png"}) fs::remove(dir_.path() / name);
    const WellRun run = draw(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string named;
    for (const std::string& file : c.written) {
      const std::string shown = file.starts_with("new/") ? file : "./" + file;
      named += "burial-well: wrote " + shown + "\n";
      ASSERT_TRUE(run.files.contains(file)) << file;
    }
    EXPECT_EQ(run.out, named);
    std::size_t pictures = 0;
    for (const auto& [file, content] : run.files)
      pictures += file.find(".svg") != std::string::npos || file.find(".png") != std::string::npos;
    EXPECT_EQ(pictures, c.written.size());
    for (const std::string& file : c.written) {
      const std::string& picture = run.files.at(file);
      if (file.ends_with(".svg")) {
        for (const char* text : {"Test basin", "oil from ≈90.0 M.A.", "wet gas from ≈79.0 M.A.",
                                 "dry gas from ≈55.0 M.A.", "end of dry gas (TTI 64500)"})
          EXPECT_NE(picture.find(text), std::string::npos) << file << " lacks " << text;
      } else {
        // The eight bytes that open every PNG file. The picture's lettering can be searched for
        // only in the SVG, where it stands as text.
        EXPECT_TRUE(picture.starts_with("\x89PNG\r\n\x1a\n")) << file;
      }
    }
  }
}

TEST_F(BurialRun, AGnuplotThatFailsOrIsMissingLeavesTheOldPictures) {
  write_run();
  fs::create_directories(dir_.path() / "bin");
  write_file(dir_.path() / "bin" / "gnuplot", "#!/bin/sh\necho 'broken on purpose' >&2\nexit 1\n");
  fs::permissions(dir_.path() / "bin" / "gnuplot", fs::perms::owner_all);
  write_file(dir_.path() / "burial-plot.svg", "old");
  write_file(dir_.path() / "burial-plot.png", "old");
  struct Case {
    const char* what;
    std::string path;
    const char* told;
  };
  const char* old_path = std::getenv("PATH");
  // Both values of PATH are built before the loop changes it, while old_path still holds. The
  // first puts bin ahead of the real PATH, so the false gnuplot is found first; the second names
  // only a directory that does not exist.
  for (const Case& c :
       {Case{"a failing gnuplot", (dir_.path() / "bin").string() + ":" + old_path,
             "burial-well: gnuplot could not draw the plot: broken on purpose\n"},
        Case{"no gnuplot", (dir_.path() / "nowhere").string(),
             "burial-well: gnuplot not found; install it (Debian: apt install gnuplot-nox)\n"}}) {
    const ScopedEnv path("PATH", c.path);
    const WellRun run = draw({});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.err, c.told) << c.what;
    // Pictures of an earlier run stay as they were, byte for byte, and no hidden file may be left
    // beside them.
    EXPECT_EQ(run.files.at("burial-plot.svg"), "old") << c.what;
    EXPECT_EQ(run.files.at("burial-plot.png"), "old") << c.what;
    for (const auto& [file, content] : run.files)
      EXPECT_FALSE(fs::path(file).filename().string().starts_with('.')) << c.what << ": " << file;
  }
}

// The pictures go to descriptors: no name of a directory enters gnuplot's
// commands, whatever it holds.
TEST_F(BurialRun, NamesThatWouldEndAGnuplotStringStayNames) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  // Quotes of both kinds and a gnuplot command. Were the name pasted into a quoted string of
  // gnuplot's, the quote would end it and system would create the file planted, which the last
  // line looks for.
  const std::string odd = "it's \"odd\"'; system('touch planted'); '";
  fs::create_directories(dir_.path() / odd);
  RunFixture().write(dir_.path() / odd);
  const WellRun run = run_well_in(dir_.path(), {"--burial-run", odd, "--plot", "--svg", "-o", odd});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.files.contains(odd + "/burial-plot.svg"));
  EXPECT_FALSE(run.files.contains("planted"));
}

}  // namespace
