// burial-well WELL --sample/--posterior --plot -o DIR, run as a process:
// the ensembles' pictures written whole beside the diagram's and named on
// standard output as the diagram's are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "well/cli/tests/well_run.h"
#include "well/study/tests/study_wells.h"

namespace {

// Each test runs the command in a process on the same well text, given to it as w.txt, and then
// reads the exit status, the output and the files it left under out/. The runs differ in their
// ensemble options: a whole sample, one shard of a sample, and a posterior. A helper joins those
// options to the shared priors, and another checks each expected picture in both formats. Without
// gnuplot the tests skip.
const std::string well_text =
    std::string(well::study::testing::gradient_well) + "ro 2000 0.5\nro 3000 0.7\n";

bool have_gnuplot() {
  return std::system("command -v gnuplot >/dev/null 2>&1") == 0;
}

// The arguments are taken by value, so the shared priors stay unchanged from test to test; the
// added ones go last.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

const std::vector<std::string> priors = {"--prior", "gradient=normal(1,0.1)", "--prior",
                                         "erosion:1=uniform(0,600)"};

// A fatal failure here leaves only this function: the calling test goes on to its own later
// checks.
void expect_pictures(const WellRun& run,
                     const std::vector<std::pair<std::string, std::string>>& named) {
  for (const auto& [caption, name] : named) {
    for (const char* extension : {".svg", ".png"}) {
      const std::string path = "out/" + name + extension;
      ASSERT_TRUE(run.files.count(path)) << path;
      const std::string& picture = run.files.at(path);
      // Existence alone would pass a file cut short, so its end is checked: a PNG closes with the
      // IEND chunk's type and its four-byte CRC, 8 bytes in all, an SVG with its closing tag.
      if (std::string(extension) == ".png")
        EXPECT_TRUE(picture.ends_with(std::string("IEND\xAE\x42\x60\x82", 8))) << path;
      else
        EXPECT_NE(picture.find("</svg>"), std::string::npos) << path;
      // The newlines on both sides make this match a whole line, such as "Tornado chart:
      // out/tornado.svg"; a name on the output's very first line would not match.
      std::string line = caption;
      line += ": ";
      line += path;
      EXPECT_NE(run.out.find('\n' + line + '\n'), std::string::npos) << line << " is not named in\n"
                                                                     << run.out;
    }
  }
}

TEST(EnsemblePlotCommand, ASampleDrawsItsTornadoBesideTheDiagram) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const WellRun run = run_well(with({"w.txt", "--sample", "500", "--plot", "-o", "out"}, priors),
                               {{"w.txt", well_text}});
  ASSERT_EQ(run.status, 0) << run.err;
  expect_pictures(run,
                  {{"Tornado chart", "tornado"}, {"Burial-history diagram", "burial-history"}});
  EXPECT_TRUE(run.files.count("out/tornado.csv"));
  // The pictures are named after the summary and the ensemble's lines.
  EXPECT_LT(run.out.find("Sampled 500 models"), run.out.find("Tornado chart: "));
}

TEST(EnsemblePlotCommand, AShardsPartDrawsNoTornado) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const WellRun run =
      run_well(with({"w.txt", "--sample", "50", "--shard", "1/2", "--plot", "-o", "out"}, priors),
               {{"w.txt", well_text}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(run.files.count("out/tornado.png"));
  EXPECT_EQ(run.out.find("Tornado chart"), std::string::npos) << run.out;
  // The shard still succeeds and draws the diagram, so the missing tornado is not a run that drew
  // nothing.
  EXPECT_TRUE(run.files.count("out/burial-history.png"));
}

TEST(EnsemblePlotCommand, APosteriorDrawsItsPairsAndItsBand) {
  if (!have_gnuplot()) GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const WellRun run =
      run_well(with({"w.txt", "--posterior", "800", "--seed", "3", "--plot", "-o", "out"}, priors),
               {{"w.txt", well_text}});
  ASSERT_EQ(run.status, 0) << run.err;
  expect_pictures(run, {{"Posterior marginals and pairs", "posterior-pairs"},
                        {"Posterior band of histories", "posterior-band"},
                        {"Burial-history diagram", "burial-history"}});
  EXPECT_FALSE(run.files.count("out/tornado.png"));
}

}  // namespace
