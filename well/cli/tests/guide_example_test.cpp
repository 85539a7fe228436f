// The user's guide quotes burial-well's runs on the examples that come with
// the programs: each quoted line must be what the program writes today. The
// manual page and the README give the constants of the default %Ro law:
// they must be the program's.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/cli/tests/well_run.h"
#include "well/maturity/horizon_maturity.h"

namespace {

const std::filesystem::path examples = BASIN_EXAMPLES_DIR;

std::set<std::string> guide_lines() {
  const std::optional<std::string> guide = read_whole_file(BASIN_GUIDE);
  EXPECT_TRUE(guide) << BASIN_GUIDE;
  const std::vector<std::string> lines = lines_of(guide.value_or(""));
  return {lines.begin(), lines.end()};
}

// The first `count` lines of text (all of them for 0) stand in the guide.
void expect_quoted(const std::string& what, const std::string& text, std::size_t count = 0) {
  static const std::set<std::string> guide = guide_lines();
  const std::vector<std::string> lines = lines_of(text);
  for (std::size_t i = 0; i < lines.size() && (count == 0 || i < count); ++i) {
    if (lines[i].empty()) continue;
    EXPECT_TRUE(guide.contains(lines[i])) << what << ": the guide does not quote\n" << lines[i];
  }
}

Files example_files() {
  Files files;
  for (const char* name : {"SAMPLE.TXT", "sample-path.csv"}) {
    files.emplace_back(name, read_whole_file(examples / name).value_or(""));
  }
  return files;
}

TEST(GuideExamples, TheSampleHistoryAsQuoted) {
  const WellRun run = run_well({"--history", "SAMPLE.TXT", "--regime", "20,40", "--regime", "14,28",
                                "--exposed", "-o", "sample-well"},
                               example_files());
  ASSERT_EQ(run.status, 0) << run.err;
  expect_quoted("summary", run.out);
  expect_quoted("horizons.csv", run.files.at("sample-well/horizons.csv"), 4);
  expect_quoted("windows.csv", run.files.at("sample-well/windows.csv"), 2);
}

TEST(GuideExamples, ThePathAsQuoted) {
  const WellRun run = run_well({"--path", "sample-path.csv"}, example_files());
  ASSERT_EQ(run.status, 0) << run.err;
  expect_quoted("summary", run.out);
  expect_quoted("sample-path.csv", run.files.at("sample-path.csv"));
}

TEST(GuideExamples, TheRefusalAsQuoted) {
  const WellRun run = run_well({"--history", "SAMPLE.TXT", "--regime", "20,40"}, example_files());
  EXPECT_EQ(run.status, 1);
  expect_quoted("message", run.err);
}

// The default law as a document states it, %Ro = exp(p ln TTI - q), gives
// the program's %Ro.
TEST(DocumentedLaw, ConstantsAreTheProgramsOwn) {
  struct Document {
    std::filesystem::path file;
    std::regex constants;  // p, then q
  };
  const Document documents[] = {
      {BASIN_MAN_PAGE, std::regex(R"(p = ([0-9.]+) and q = ([0-9.]+))")},
      {BASIN_README, std::regex(R"(exp\(([0-9.]+) ln TTI - ([0-9.]+)\))")},
  };
  const well::RoLaw law = well::ro_laws().front().law;
  for (const Document& document : documents) {
    const std::string text = read_whole_file(document.file).value_or("");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, document.constants)) << document.file;
    const double p = std::stod(found[1].str());
    const double q = std::stod(found[2].str());
    for (const double tti : {1.0, 15.0, 160.0, 1500.0, 65000.0}) {
      const double documented = std::exp(p * std::log(tti) - q);
      EXPECT_NEAR(well::ro_from_tti(law, tti), documented, 1e-12 * documented)
          << document.file << " at TTI " << tti;
    }
  }
}

}  // namespace
