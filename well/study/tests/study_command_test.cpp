// The study as the command runs it: requests checked against each other and
// against the well, fit.csv and sweep.csv written whole into the output
// directory, the best value and the warnings told.
#include "well/study/study_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/study/sweep.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

namespace fs = std::filesystem;

// Builds study requests as the command line would and follows them to the files they leave. The
// set functions fill a StudyRequest, check_request tests it on its own and then against a well,
// and the tables compare the status and message of the first refusal. The later tests pass a
// request through run_study into a scratch directory, with both streams caught as text, and
// compare the files written with what was told. Status 2 marks a fault in the options themselves,
// 1 one that shows against the well or the output directory.
struct RequestCase {
  std::vector<std::pair<const char*, const char*>> options;  // option, value
  int status;                                                // 0: accepted
  const char* message;
};

// Passes a value to the setter of its option; an empty result means it was accepted. Any option
// not listed is taken as --plot, so a new option used in the table needs a line of its own here.
std::optional<StudyError> set(StudyRequest& request, std::string_view option,
                              std::string_view value) {
  if (option == "--fit") return set_fit(request, value);
  if (option == "--sweep") return set_sweep(request, value);
  if (option == "--shard") return set_shard(request, value);
  if (option == "--threads") return set_threads(request, value);
  if (option == "--ro") return set_shading(request, value);
  request.plot = true;
  return std::nullopt;
}

TEST(StudyRequest, OptionsAreCheckedAgainstEachOtherAndAgainstTheWell) {
  // The shared well has no measurements, which a fit needs, so one %Ro is added for the cases that
  // must be accepted.
  const WellFile with_data =
      testing::parse_well(std::string(testing::gradient_well) + "ro 2000 0.6\n");
  const WellFile without_data = testing::parse_well(testing::gradient_well);
  const std::vector<RequestCase> cases = {
      {{{"--sweep", "gradient=25:40:0.5"}, {"--shard", "2/3"}, {"--threads", "4"}}, 0, ""},
      {{{"--fit", "erosion:1"}, {"--plot", ""}, {"--ro", "tti"}}, 0, ""},
      {{{"--shard", "1/2"}}, 2, "--shard goes with --sweep or --sample only"},
      {{{"--threads", "3"}}, 2, "--threads goes with --sweep, --sample or --posterior only"},
      {{{"--ro", "tti"}}, 2, "--ro goes with --plot only"},
      {{{"--plot", ""}, {"--ro", "vitrinite"}}, 2, "--ro vitrinite: expected easy or tti"},
      {{{"--fit", "erosion:9"}}, 1, "--fit erosion:9: the well has 1 erosion event"},
      {{{"--fit", "gradient,erosion:9"}}, 1, "--fit erosion:9: the well has 1 erosion event"},
      {{{"--fit", "gradient,erosion:1=0:2400"}}, 0, ""},
      // More than the 2400 m laid down before the erosion: the rest from
      // Chalk's upper part, which the file's erosion cuts.
      {{{"--fit", "gradient,erosion:1=0:9000"}}, 0, ""},
      {{{"--fit", "gradient,heatflow"}}, 1, "--fit heatflow: the well has no heat-flow regime"},
      {{{"--sweep", "erosion:2=0:100:10"}}, 1, "--sweep erosion:2: the well has 1 erosion event"},
  };
  for (const RequestCase& c : cases) {
    StudyRequest request;
    std::optional<StudyError> error;
    // After the first refusal the remaining options are not set and neither check runs, so the
    // error compared is the earliest one.
    for (const auto& [option, value] : c.options)
      if (!error) error = set(request, option, value);
    if (!error) error = check_request(request);
    // The check against the well comes last: a shard without a sweep must be refused with status 2
    // before the well is looked at.
    if (!error) error = check_request(request, with_data);
    EXPECT_EQ(error ? error->status : 0, c.status) << c.message;
    EXPECT_EQ(error ? error->message : "", c.message);
  }
  // The same fit was accepted in the table above, with a measured %Ro; here the well alone is the
  // reason for the refusal, and the message quotes the whole list of parameters.
  StudyRequest fit;
  ASSERT_FALSE(set_fit(fit, "gradient,erosion:1"));
  const auto no_data = check_request(fit, without_data);
  ASSERT_TRUE(no_data);
  EXPECT_EQ(no_data->status, 1);
  EXPECT_EQ(no_data->message,
            "--fit gradient,erosion:1: the well has no measured %Ro or temperature to fit");
}

TEST(StudyRequest, TheErosionsOfAFitAreCheckedAtBothEndsEachOnItsOwn) {
  // The first erosion removes B and cuts A, the second cuts C: the first
  // takes 300 m or more, the second any thickness, whatever the other is
  // given. The third well's erosion removes all there is: 500 m alone.
  const WellFile two = testing::parse_well(R"(title Two erosions
regime 100 15 30
unit A 100 80 1000 shale
unit B 80 75 300 shale
erosion 75 70 400
unit C 70 50 500 sandstone
erosion 50 40 100
unit D 40 0 800 siltstone
ro 1000 0.5
)");
  const WellFile bare = testing::parse_well(R"(title All gone
regime 100 20 30
unit A 100 60 400 shale
unit B 60 50 100 shale
erosion 50 40 500
unit C 40 0 200 shale
ro 100 0.3
)");
  // In the refused intervals one end is at fault: 0 and 299 are below the 300 m of B, and 501 is
  // above the 500 m there are. The message quotes the faulty parameter alone, even when it is
  // listed last. The cases hold the wells by reference, so these must be declared before the
  // table.
  const struct {
    const WellFile& file;
    const char* fit;
    int status;
    const char* message;
  } cases[] = {
      {two, "erosion:1,erosion:2", 0, ""},
      {two, "erosion:1=300:5000,erosion:2=0:5000", 0, ""},
      {two, "erosion:1=0:1300", 1,
       "--fit erosion:1=0:1300: EROSION: erosion 1 removes B (line 4, 300 m) entirely in the well "
       "file: it is 300 m or more"},
      {two, "gradient,erosion:2=0:10,erosion:1=299:1300", 1,
       "--fit erosion:1=299:1300: EROSION: erosion 1 removes B (line 4, 300 m) entirely in the "
       "well file: it is 300 m or more"},
      {bare, "gradient", 0, ""},
      {bare, "gradient,erosion:1", 1,
       "--fit erosion:1: the well takes 500 m alone: erosion 1 removes every unit laid down "
       "before it in the well file"},
      {bare, "erosion:1=500:501", 1,
       "--fit erosion:1=500:501: line 5, THICKNESS: removes more than there is: 501 m from the "
       "500 m laid down before it"},
  };
  for (const auto& c : cases) {
    StudyRequest request;
    // Each text must be read without an error, since these faults cannot be seen before the well
    // is known.
    ASSERT_FALSE(set_fit(request, c.fit)) << c.fit;
    const auto error = check_request(request, c.file);
    EXPECT_EQ(error ? error->status : 0, c.status) << c.fit;
    EXPECT_EQ(error ? error->message : "", c.message) << c.fit;
  }
}

// GoogleTest builds a new fixture for each test, so a well replaced or a file written in one test
// does not reach the next.
class RunStudy : public ::testing::Test {
 protected:
  // Runs one request and returns its exit status. Both streams are emptied first, so after several
  // runs in one test out and err hold the text of the last run alone. It calls run_study directly,
  // without check_request, so a request that the checks would refuse can still be run.
  int run(const StudyRequest& request, const fs::path& dir) {
    out.str("");
    err.str("");
    StudyContext context{dir, &out, &err, false, "gnuplot"};
    return run_study(file, {}, RoLaw::waples_1980, request, context);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(scratch.path()))
      found.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to compare with a list
    // written in alphabetical order.
    std::sort(found.begin(), found.end());
    return found;
  }
  // Two %Ro values and a temperature give the fits and sweeps something to compute a misfit from.
  WellFile file = testing::parse_well(std::string(testing::gradient_well) +
                                      "ro 2000 0.5\nro 3000 0.7\ntemperature 3000 100\n");
  ScratchDir scratch{"well-study"};
  std::ostringstream out, err;
};

TEST_F(RunStudy, TheSweepOfAShardIsWrittenWholeAsSweepCsvAndMisfitCsv) {
  StudyRequest request;
  ASSERT_FALSE(set_sweep(request, "surface=5:20:1"));
  ASSERT_FALSE(set_shard(request, "2/3"));
  ASSERT_EQ(run(request, scratch.path()), 0) << err.str();
  // The expected files are not written out here: the same shard is run again through run_sweep
  // into strings. The sweep has 16 values, 5 to 20 C, of which the shard takes about a third.
  const SweepRun expected = sweep_run(*request.sweep, {2, 3}, 1);
  std::ostringstream whole, misfits;
  const SweepOutcome outcome = run_sweep(file, {}, RoLaw::waples_1980, expected, whole, &misfits);
  EXPECT_EQ(scratch.read("sweep.csv"), whole.str());
  EXPECT_EQ(scratch.read("misfit.csv"), misfits.str());
  EXPECT_EQ(names(), (std::vector<std::string>{"misfit.csv", "sweep.csv"}));
  // The report is rebuilt from the outcome of that second run, so the text told must agree with
  // the files, including the name of misfit.csv.
  EXPECT_EQ(out.str(), "\n" + sweep_report(file, expected, {2, 3}, outcome, "misfit.csv"));
  EXPECT_TRUE(out.str().starts_with("\nBest of shard 2/3 of the sweep: surface ")) << out.str();
  EXPECT_EQ(err.str(), "");  // under a second: no progress line
  // A well without measurements: no misfit, nothing told.
  file = testing::parse_well(testing::gradient_well);
  // A second directory is needed because misfit.csv of the first run still lies in the other one
  // and would hide that none was written now.
  const ScratchDir bare{"well-study-bare"};
  ASSERT_EQ(run(request, bare.path()), 0) << err.str();
  EXPECT_FALSE(fs::exists(bare.path() / "misfit.csv"));
  EXPECT_EQ(out.str(), "");
}

TEST_F(RunStudy, APlotAfterAWholeSweepDrawsTheMisfitMapTooAndAfterAShardTheDiagramAlone) {
  if (std::system("command -v gnuplot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox); nothing is drawn";
  struct Case {
    const char* sweep;
    const char* shard;  // nullptr: the whole sweep
    std::vector<std::string> files;
  };
  // Both lists are in sorted order, as the names found are sorted before they are compared.
  const std::vector<std::string> with_map = {"burial-history.png", "burial-history.svg",
                                             "misfit-map.png",     "misfit-map.svg",
                                             "misfit.csv",         "sweep.csv"};
  const std::vector<std::string> without = {"burial-history.png", "burial-history.svg",
                                            "misfit.csv", "sweep.csv"};
  // A grid of two parameters and a curve of one each give a map. Half of the grid does not, though
  // its misfit.csv is still written.
  for (const Case& c : {Case{"gradient=0.9:1.2:0.1,erosion:1=0:400:100", nullptr, with_map},
                        Case{"gradient=0.9:1.2:0.05", nullptr, with_map},
                        Case{"gradient=0.9:1.2:0.1,erosion:1=0:400:100", "1/2", without}}) {
    const ScratchDir dir{"well-study-map"};
    StudyRequest request;
    ASSERT_FALSE(set_sweep(request, c.sweep));
    if (c.shard) {
      ASSERT_FALSE(set_shard(request, c.shard));
    }
    request.plot = true;
    // The tests here that draw a plot set this flag themselves, as the request is not built from a
    // command line.
    request.output_dir_given = true;
    ASSERT_EQ(run(request, dir.path()), 0) << err.str();
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.files) << c.sweep;
    // The same condition decides the files and the text: the map's path must be told when the map
    // was drawn and must be absent when it was not.
    const bool map = c.files == with_map;
    EXPECT_EQ(out.str().find("\nMisfit map: " + (dir.path() / "misfit-map.svg").string() + "\n") !=
                  std::string::npos,
              map)
        << out.str();
    EXPECT_NE(out.str().find("Burial-history diagram: "), std::string::npos) << out.str();
  }
}

TEST_F(RunStudy, TheFitWritesItsCurveAndTellsTheBestValueAndAFlatCurve) {
  struct Case {
    const char* fit;
    const char* said;
    bool warned;
  };
  // The well has gradients and no heat-flow regime, so a factor on heat flow changes nothing and
  // its curve is flat, which is what the warning tells. check_request would refuse this fit, but
  // run does not call it.
  for (const Case c : {Case{"gradient", "  gradient factor  ", false},
                       Case{"heatflow", "  heat-flow factor  ", true}}) {
    StudyRequest request;
    ASSERT_FALSE(set_fit(request, c.fit));
    // Both fits write into the same directory, so the second replaces the files of the first and
    // the list of names stays at two.
    ASSERT_EQ(run(request, scratch.path()), 0) << err.str();
    EXPECT_TRUE(out.str().starts_with("\nBest fit (misfit ")) << out.str();
    EXPECT_NE(out.str().find(std::string("models, each in fit.csv):\n") + c.said),
              std::string::npos)
        << out.str();
    EXPECT_EQ(err.str().find("burial-well: warning: the misfit is flat") != std::string::npos,
              c.warned)
        << err.str();
    // The first column bears the name of the fitted parameter, which also shows that the file
    // comes from this run and not from the one before. Lines end in CR LF.
    EXPECT_TRUE(scratch.read("fit.csv").starts_with(
        std::string(c.fit) + ",misfit,misfit_ro,misfit_temperature,misfit_bht\r\n"));
    EXPECT_TRUE(scratch.read("fit-calibration.csv").starts_with("model,kind,line,depth,"));
    // A row of the fitted model for a %Ro must follow some earlier line, hence the line end in the
    // text searched for.
    EXPECT_NE(scratch.read("fit-calibration.csv").find("\r\nfitted,ro,"), std::string::npos);
    EXPECT_EQ(names(), (std::vector<std::string>{"fit-calibration.csv", "fit.csv"}));
  }
}

TEST_F(RunStudy, AFitWithThePlotDrawsTheFittedModelToo) {
  if (std::system("command -v gnuplot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox); the diagram is not drawn";
  StudyRequest request;
  ASSERT_FALSE(set_fit(request, "gradient,erosion:1"));
  // An empty value asks for the plot with nothing further chosen.
  ASSERT_FALSE(set_plot(request, ""));
  request.output_dir_given = true;
  ASSERT_EQ(run(request, scratch.path()), 0) << err.str();
  EXPECT_EQ(names(), (std::vector<std::string>{"burial-history.png", "burial-history.svg",
                                               "fit-burial-history.png", "fit-burial-history.svg",
                                               "fit-calibration.csv", "fit.csv"}));
  // Each picture named once it is in place, the file's model first.
  EXPECT_NE(out.str().find("Burial-history diagram: " +
                           (scratch.path() / "burial-history.svg").string() + "\n"),
            std::string::npos)
      << out.str();
  // The order of the texts is compared by their places in the output: the last picture of the
  // file's model must be told before the first of the fitted one.
  EXPECT_LT(out.str().find("/burial-history.png\n"), out.str().find("/fit-burial-history.svg\n"));
  // The fitted model's diagram says it is.
  EXPECT_NE(scratch.read("fit-burial-history.svg").find("(fitted model)"), std::string::npos);
  // The label must be missing from the other diagram, or the two could not be told apart.
  EXPECT_EQ(scratch.read("burial-history.svg").find("(fitted model)"), std::string::npos);
}

TEST_F(RunStudy, AnOutputThatCannotBeWrittenIsADataErrorNamingTheFile) {
  const fs::path blocker = scratch.path() / "not-a-directory";
  // The temporary stream closes at the end of this statement, so an ordinary file stands where the
  // output directory is expected before the study runs.
  std::ofstream(blocker) << "x";
  StudyRequest request;
  ASSERT_FALSE(set_sweep(request, "surface=5:6:1"));
  // The request itself is valid, so the status is 1 and not the 2 of a usage error.
  EXPECT_EQ(run(request, blocker), 1);
  EXPECT_NE(err.str().find("burial-well: " + blocker.string() + ": not a directory"),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace well::study
