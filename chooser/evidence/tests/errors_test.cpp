#include "chooser/evidence/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "chooser/evidence/lines.h"
#include "spatial/tests/gridding_fixtures.h"

namespace {

using spatial::Points;

// The line each point was made on, as the generator writes it.
std::vector<int> read_lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<int> line;
  int k = 0;
  while (in >> k) line.push_back(k);
  return line;
}

// The synthetic sets: only the noisy field (white noise as strong as its
// correlated surface) carries large errors; sets of independent values
// (clusters, grid, random) show no structure at all, which is no evidence
// of errors; the line sets carry mis-ties of a tenth of their spread. The
// generator's default seed and two others.
class ErrorsOnSyntheticSets : public ::testing::TestWithParam<int> {};

TEST_P(ErrorsOnSyntheticSets, OnlyTheNoisyFieldHasLargeErrors) {
  ScratchDir dir("gridding-errors");
  std::string why;
  if (!spatial::testing::make_synthetic(dir.path(), why, {"--seed", std::to_string(GetParam())}))
    GTEST_SKIP() << why;
  const std::pair<const char*, bool> cases[] = {
      {"noisy", true}, {"lines_parallel", false}, {"lines_crossing", false}, {"clusters", false},
      {"grid", false}, {"random", false},         {"plane", false},          {"sine", false}};
  for (const auto& [name, expected] : cases) {
    const Points points =
        spatial::testing::read_xyz(dir.path() / "sets" / (std::string(name) + ".xyz"));
    ASSERT_GT(points.size(), 100u) << name;
    const bool lines = std::string(name).starts_with("lines");
    const auto fit = spatial::fit_variogram(points);
    const auto made_on = lines ? read_lines(dir.path() / "sets" / (std::string(name) + ".lines"))
                               : std::vector<int>{};
    ASSERT_EQ(made_on.size(), lines ? points.size() : 0u) << name;
    const auto e = chooser::evidence::errors_evidence(points, fit, made_on);
    // The same with the lines as the data reading finds them.
    const auto found = chooser::evidence::lines_evidence(points).line_of_point;
    EXPECT_EQ(chooser::evidence::errors_evidence(points, fit, found).evidence.answer, expected)
        << name;
    EXPECT_EQ(e.evidence.answer, expected) << name << ": " << e.evidence.detail;
    if (!e.evidence.answer || !lines) {
      EXPECT_EQ(e.evidence.value, e.nugget_to_sill) << name;
    }
    EXPECT_FALSE(e.evidence.summary.empty());
    EXPECT_LE(e.evidence.summary.size(), 140u) << e.evidence.summary;  // two lines of the screen
    if (std::string(name) == "lines_crossing") {
      // Three families of four tracks: at most 48 crossings, fewer inside the area.
      EXPECT_GE(e.crossings, 30u) << e.evidence.detail;
      EXPECT_TRUE(e.crossing_rms.has_value());
    }
    if (std::string(name) == "lines_parallel") {
      EXPECT_EQ(e.crossings, 0u) << e.evidence.detail;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ErrorsOnSyntheticSets, ::testing::Values(16, 3, 7));

// A smooth surface measured along 8 east-west and 8 north-south lines, a
// point every 2 along them: the same values where lines cross, unless the
// north-south lines were levelled wrongly.
Points crossing_survey(double mis_tie, std::vector<int>& line_of) {
  std::mt19937 random(11);
  auto jitter = [&] { return 0.2 * (static_cast<double>(random()) / 4294967296.0 - 0.5); };
  auto surface = [](double x, double y) {
    return 20.0 * std::sin(x / 40.0) + 15.0 * std::cos(y / 55.0);
  };
  Points points;
  line_of.clear();
  for (int k = 0; k < 8; ++k) {
    const double at = 10.0 + 25.0 * k + 0.7;
    for (int step = 0; step <= 100; ++step) {
      const double s = 2.0 * step;
      const double x = s + jitter(), y = at + jitter();
      points.push_back({x, y, surface(x, y)});
      line_of.push_back(k);
      const double u = at + 0.5 + jitter(), v = s + 1.1 + jitter();
      points.push_back({u, v, surface(u, v) + mis_tie});
      line_of.push_back(8 + k);
    }
  }
  return points;
}

TEST(ErrorsEvidence, CrossingLinesWithAndWithoutMisTie) {
  struct Case {
    double mis_tie;  // against a standard deviation of about 17
    bool expected;
  };
  for (const auto& c : {Case{0.0, false}, Case{20.0, true}}) {
    std::vector<int> line_of;
    const Points points = crossing_survey(c.mis_tie, line_of);
    const auto fit = spatial::fit_variogram(points);
    const auto e = chooser::evidence::errors_evidence(points, fit, line_of);
    EXPECT_EQ(e.crossings, 64u) << e.evidence.detail;
    ASSERT_TRUE(e.crossing_rms.has_value());
    EXPECT_NEAR(*e.crossing_rms, c.mis_tie, 1.0) << e.evidence.detail;
    EXPECT_EQ(e.evidence.answer, c.expected) << e.evidence.detail;
    EXPECT_LE(e.evidence.summary.size(), 140u) << e.evidence.summary;
    if (c.expected) {
      EXPECT_EQ(e.evidence.statistic, "error share at line crossings");
    }
    // Without the lines, only the variogram speaks.
    const auto alone = chooser::evidence::errors_evidence(points, fit, {});
    EXPECT_EQ(alone.crossings, 0u);
    EXPECT_FALSE(alone.crossing_rms.has_value());
  }
}

}  // namespace
