// The checks that the three files come from one whole run of burial: the
// files of whole runs pass, burial's own among them; each way a set is
// mixed or broken off is told, in words that name the file, the line and
// the times.
#include "burial/files/run_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "burial/files/tests/run_fixture.h"
#include "burial/tests/run_burial.h"
#include "testing/scratch_dir.h"

namespace burial::testing {
namespace {

using Lines = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

// The stamps are seconds, in the order BURIAL.DAT, MATURE.DAT, MONI.DAT. An empty list of problems
// means the set passes, so this guards against checks that are too strict.
TEST(RunChecks, WholeRunsPass) {
  RunFixture fixture;
  EXPECT_EQ(run_problems(fixture.files(), fixture.times), Lines{});
  // Time stamps up to the slack apart, or unknown.
  fixture.times = {1002, 1000, 1000};
  // BURIAL.DAT is 1002 - 1000 = 2 s newer than both others and still passes; a gap of 3 s is told
  // in the table of faults below.
  EXPECT_EQ(run_problems(fixture.files(), fixture.times), Lines{});
  fixture.times = {1000, std::nullopt, 1000};
  // A file without a stamp takes no part in the comparison of times; the two stamps that are known
  // are equal here.
  EXPECT_EQ(run_problems(fixture.files(), fixture.times), Lines{});
}

TEST(RunChecks, BurialsOwnRunsPass) {
  const std::string sample = read_whole_file(BASIN_EXAMPLES_DIR "/SAMPLE.TXT").value();
  const std::string answers = read_whole_file(BASIN_EXAMPLES_DIR "/sample-answers.txt").value();
  // The sample read from its file; a history typed in under a title of
  // 72 characters in UTF-8 that never reaches the oil window, and one that
  // goes through every phase, the last lines of its log at an index too
  // large to print.
  struct Case {
    const char* what;
    // The answers given to the program's questions, one to a line; they must be complete, or the
    // run cannot end with status 0.
    std::string typed;
    Files files;
  };
  // The long title is counted in bytes: 35 + 2 + 35 = 72, the width to which the title is padded
  // in MONI.DAT, with a two-byte letter in the middle.
  const std::vector<Case> cases{
      {"the sample", answers, {{"SAMPLE.TXT", sample}}},
      {"a cool history",
       "n\n" + std::string(35, 'x') + "\xc3\xa9" + std::string(35, 'y') +
           "\n1\ny\nn\n20\n25\n100\n0.5\ny\n50\n0.5\nn\nn\n",
       {}},
      {"a hot history", "n\nHot\n1\ny\nn\n20\n300\n300\n3\ny\n200\n3\ny\n100\n1\nn\nn\n", {}},
  };
  for (const Case& c : cases) {
    const RunResult run = run_burial(c.typed, c.files);
    // ASSERT leaves the whole test, not just this case, because the files of a failed run would
    // only add misleading messages; the run's own output is shown instead.
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.out;
    // The lines are views into the texts held by run, so run has to live as long as files does.
    const RunFiles files = read_run_files({run.burial_dat, run.mature_dat, run.moni_dat});
    // No time stamps are handed over, so the verdict rests on the contents of the files alone.
    EXPECT_EQ(run_problems(files, {}), Lines{}) << c.what;
    // Asks for at least one record whose two fields were read as numbers, which the empty list of
    // problems does not show by itself.
    EXPECT_FALSE(run_points(files.burial).empty()) << c.what;
  }
}

TEST(RunChecks, ARunBrokenOffBesideTheFilesOfTheRunBeforeIsTold) {
  // The sample's answers up to its regime change: BURIAL.DAT is the new
  // run's, cut there; MATURE.DAT and MONI.DAT stay those of the whole run.
  const std::string sample = read_whole_file(BASIN_EXAMPLES_DIR "/SAMPLE.TXT").value();
  const std::string answers = read_whole_file(BASIN_EXAMPLES_DIR "/sample-answers.txt").value();
  const RunResult whole = run_burial(answers, {{"SAMPLE.TXT", sample}});
  std::string first_answers;
  // Copies the first eight answers, each with its LF. The text must hold at least eight line ends:
  // find returns npos when there is none, and npos + 1 is 0, which would send the copying back to
  // the start.
  for (std::size_t at = 0, line = 0; line < 8; ++line) {
    const std::size_t end = answers.find('\n', at) + 1;
    first_answers += answers.substr(at, end - at);
    at = end;
  }
  // The older MATURE.DAT and MONI.DAT are handed over as files that are there before the run,
  // which is how a mixed set comes about in one directory.
  const RunResult broken = run_burial(
      first_answers,
      {{"SAMPLE.TXT", sample}, {"MATURE.DAT", whole.mature_dat}, {"MONI.DAT", whole.moni_dat}});
  // Both older files must still be there after the broken run; without them the message expected
  // below would have nothing to compare with.
  ASSERT_TRUE(broken.has_mature && broken.has_moni);
  const RunFiles files = read_run_files({broken.burial_dat, broken.mature_dat, broken.moni_dat});
  // One message only: MATURE.DAT and MONI.DAT come from the same whole run and agree with each
  // other, and without time stamps nothing can be told about their age.
  EXPECT_EQ(run_problems(files, {}),
            Lines{"BURIAL.DAT ends at 65.00 M.A., MATURE.DAT at 0.00 M.A."});
}

// Each case spoils a sound fixture and lists every message expected. The lists are compared whole,
// so a missing message, an extra one or a changed order fails the case.
TEST(RunChecks, EachFaultOfAMixedSetIsTold) {
  struct Case {
    const char* what;
    std::function<void(RunFixture&)> spoil;
    Lines told;
  };
  // Where a last line is broken off, the end of the file is taken from the last whole record:
  // BURIAL.DAT without its final CR LF ends at 20.00, not at 0.00. The ends of BURIAL.DAT and
  // MATURE.DAT may lie 0.10 M.A. apart, and 0.11 is told; between MONI.DAT and MATURE.DAT 0.10 is
  // told already.
  const std::vector<Case> cases{
      {"a later run broken off after BURIAL.DAT",
       [](RunFixture& f) {
         f.times = {4600, 1000, 1000};
       },
       {"BURIAL.DAT is 3600 s newer than MATURE.DAT: a later run was broken off",
        "BURIAL.DAT is 3600 s newer than MONI.DAT: a later run was broken off"}},
      {"just past the slack",
       [](RunFixture& f) {
         // Against MATURE.DAT the gap is 1003 - 1001 = 2 s and passes; against MONI.DAT it is 3 s,
         // so just one of the two pairs is told.
         f.times = {1003, 1001, 1000};
       },
       {"BURIAL.DAT is 3 s newer than MONI.DAT: a later run was broken off"}},
      {"BURIAL.DAT of another history",
       [](RunFixture& f) { RunFixture::replace_line(f.burial, 1, "     130.00      .2500"); },
       {"BURIAL.DAT starts at 130.00 M.A., MATURE.DAT at 120.00 M.A."}},
      {"MATURE.DAT empty", [](RunFixture& f) { f.mature.clear(); }, {"MATURE.DAT is empty"}},
      {"MONI.DAT empty",
       [](RunFixture& f) { f.moni.clear(); },
       {"MONI.DAT is empty", "MONI.DAT logs no phase, but MATURE.DAT reaches TTI .4000E+04"}},
      {"MATURE.DAT cut inside its last record",
       [](RunFixture& f) { f.mature.resize(f.mature.size() - 5); },
       {"MATURE.DAT ends in a broken-off line (no CR LF after its last line)",
        "BURIAL.DAT ends at 0.00 M.A., MATURE.DAT at 20.00 M.A.",
        "MONI.DAT ends at 0.00 M.A., MATURE.DAT at 20.00 M.A."}},
      {"BURIAL.DAT without its last line end",
       [](RunFixture& f) { f.burial.resize(f.burial.size() - 2); },
       {"BURIAL.DAT ends in a broken-off line (no CR LF after its last line)",
        "BURIAL.DAT ends at 20.00 M.A., MATURE.DAT at 0.00 M.A."}},
      {"the last line end without its LF",
       [](RunFixture& f) { f.burial.resize(f.burial.size() - 1); },
       {}},
      {"lines ended by LF alone",
       [](RunFixture& f) { std::erase(f.moni, '\r'); },
       // Its last line is taken as broken off, and the log as ending before.
       {"MONI.DAT line 1 does not end with CR LF",
        "MONI.DAT ends at 20.00 M.A., MATURE.DAT at 0.00 M.A."}},
      {"a record that is not one",
       [](RunFixture& f) { RunFixture::replace_line(f.mature, 3, "    80.00     garbage"); },
       {"MATURE.DAT line 3 is not a time-TTI record"}},
      {"two records out of their columns, one told",
       [](RunFixture& f) {
         RunFixture::replace_line(f.burial, 2, "    100.00     1.1000");
         RunFixture::replace_line(f.burial, 4, "      60.00     3.200");
       },
       {"BURIAL.DAT line 2 is not a time-depth record"}},
      {"a title without its blank",
       [](RunFixture& f) { RunFixture::replace_line(f.moni, 1, "Test basin"); },
       {"MONI.DAT line 1 is not the title line"}},
      {"a line in place of the empty one",
       [](RunFixture& f) { RunFixture::replace_line(f.moni, 2, " x"); },
       {"MONI.DAT line 2 is not the empty line after the title"}},
      {"a line foreign to the phase log",
       [](RunFixture& f) { RunFixture::replace_line(f.moni, 5, " oil generation started"); },
       {"MONI.DAT line 5 is not a line of the phase log"}},
      {"MATURE.DAT of a run broken off in the maturation",
       [](RunFixture& f) { RunFixture::cut_from_line(f.mature, 5); },
       {"BURIAL.DAT ends at 0.00 M.A., MATURE.DAT at 60.00 M.A.",
        "MONI.DAT ends at 0.00 M.A., MATURE.DAT at 60.00 M.A."}},
      {"MONI.DAT of a run broken off in the maturation",
       [](RunFixture& f) { RunFixture::cut_from_line(f.moni, 15); },
       {"MONI.DAT ends at 20.00 M.A., MATURE.DAT at 0.00 M.A."}},
      {"MONI.DAT without the phases",
       [](RunFixture& f) { RunFixture::cut_from_line(f.moni, 3); },
       {"MONI.DAT logs no phase, but MATURE.DAT reaches TTI .4000E+04"}},
      {"MONI.DAT of a hotter run",
       [](RunFixture& f) { RunFixture::replace_line(f.mature, 7, "       .00       .1300E+02"); },
       {"MONI.DAT logs phases, but MATURE.DAT ends at TTI .1300E+02, below 14"}},
      // A last TTI that rounds to 14 tells nothing of the log, one that is
      // no number stops the monitor, one too large to print reached it.
      {"a last TTI of 14 and no log",
       [](RunFixture& f) {
         // Four digits are printed, so .1400E+02 stands for anything from about 13.995 to 14.005,
         // on either side of the threshold.
         RunFixture::replace_line(f.mature, 7, "       .00       .1400E+02");
         RunFixture::cut_from_line(f.moni, 3);
       },
       {}},
      {"a last TTI that is no number and no log",
       [](RunFixture& f) {
         RunFixture::replace_line(f.mature, 7, "       .00 ***********#NAN");
         RunFixture::cut_from_line(f.moni, 3);
       },
       {}},
      {"a last TTI too large to print and no log",
       [](RunFixture& f) {
         // The message repeats this field as it stands in the file, since there is no number to
         // print.
         RunFixture::replace_line(f.mature, 7, "       .00 ***********#INF");
         RunFixture::cut_from_line(f.moni, 3);
       },
       {"MONI.DAT logs no phase, but MATURE.DAT reaches TTI ***********#INF"}},
      {"last times within the rounding of the pieces",
       [](RunFixture& f) { RunFixture::replace_line(f.mature, 7, "       .10       .4000E+04"); },
       {"MONI.DAT ends at 0.00 M.A., MATURE.DAT at 0.10 M.A."}},
      {"last times past it",
       [](RunFixture& f) { RunFixture::replace_line(f.burial, 7, "        .11      .0000"); },
       {"BURIAL.DAT ends at 0.11 M.A., MATURE.DAT at 0.00 M.A."}},
      {"a time too wide for its field",
       [](RunFixture& f) { RunFixture::replace_line(f.burial, 7, " **********      .0000"); },
       {"BURIAL.DAT ends at **********, MATURE.DAT at 0.00 M.A."}},
      {"several faults, in their order",
       [](RunFixture& f) {
         f.times = {2000, 1000, 1000};
         f.moni.clear();
         RunFixture::replace_line(f.burial, 3, "garbage");
         // Takes the CR LF off the last record, so the last whole one is 20.00 with .3000E+04;
         // both values return in the messages. MONI.DAT is empty and has no end to compare.
         f.mature.resize(f.mature.size() - 2);
       },
       {"MONI.DAT is empty",
        "BURIAL.DAT is 1000 s newer than MATURE.DAT: a later run was broken off",
        "BURIAL.DAT is 1000 s newer than MONI.DAT: a later run was broken off",
        "BURIAL.DAT line 3 is not a time-depth record",
        "MATURE.DAT ends in a broken-off line (no CR LF after its last line)",
        "BURIAL.DAT ends at 0.00 M.A., MATURE.DAT at 20.00 M.A.",
        "MONI.DAT logs no phase, but MATURE.DAT reaches TTI .3000E+04"}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so that no damage is carried over to the next.
    RunFixture fixture;
    c.spoil(fixture);
    // The files are read only after the spoiling, because their lines point into the fixture's
    // texts and a later change would leave them dangling.
    EXPECT_EQ(run_problems(fixture.files(), fixture.times), c.told) << c.what;
  }
}

}  // namespace
}  // namespace burial::testing
