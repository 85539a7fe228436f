#include "chooser/evidence/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

// The nugget-to-sill ratio at the class limits of the thresholds: up to
// 0.25 no sign of errors, above it large errors, up to 0.75 still, above
// 0.75 no structure (no evidence either way). The sill is the model's at the
// largest lag when its range lies beyond: a spherical model of nugget 0.2,
// partial sill 0.8 and range 10 seen to a lag of 5 reaches 0.2 + 0.8 (1.5 x
// 0.5 - 0.5 x 0.125) = 0.75 there, a ratio of 0.2 / 0.75 = 0.267.
TEST(ErrorsEvidence, NuggetToSillAtTheClassLimits) {
  const Points points{{0, 0, 1}, {1, 0, 3}, {0, 1, 2}, {1, 1, 5}};
  const struct {
    double nugget, partial_sill, range, lag;  // lag 0: no bins
    double ratio;
    bool answer;
  } cases[] = {
      {0.25, 0.75, 100, 0, 0.25, false},   {0.26, 0.74, 100, 0, 0.26, true},
      {0.75, 0.25, 100, 0, 0.75, true},    {0.76, 0.24, 100, 0, 0.76, false},
      {0.2, 0.8, 10, 5, 0.2 / 0.75, true},
  };
  for (const auto& c : cases) {
    spatial::VariogramFit fit;
    fit.best = {spatial::VariogramKind::spherical, c.nugget, c.partial_sill, c.range};
    if (c.lag > 0) fit.bins.push_back({c.lag, fit.best.at(c.lag), 10});
    const auto e = chooser::evidence::errors_evidence(points, fit, {});
    EXPECT_NEAR(e.nugget_to_sill, c.ratio, 1e-12) << c.nugget;
    EXPECT_EQ(e.evidence.answer, c.answer) << c.nugget << ": " << e.evidence.summary;
  }
}

// Where lines cross, the error share is the mean squared difference over
// twice the sample variance (n - 1): large errors above 0.25. A line along
// y = 0, a point every 4, crossed by three lines at x = 8, 28 and 48, a
// point every 10 from y = 6: at each crossing the closest pair is 6 apart,
// within the median spacing along the lines (10: 18 points of the crossing
// lines against 15 of the first; the least spacing, 4, would find no
// crossing). The first line's value there is 1, the other's -1: three
// crossings of difference 2, rms 2. Of the other values the tops of the
// crossing lines are 10, -10 and 5 and the first line's west end -5 (5 and
// -5 are 4 and -4 in the second case), the rest 0; so the mean is 0 and the
// sample variance of the 33 values (6 + 200 + 50) / 32 = 8: a share of
// 4 / 16 = 0.25 exactly, no; with 4 and -4, (6 + 200 + 32) / 32 = 7.4375 and
// 4 / 14.875 = 0.269, yes. (Over n, 256 / 33 would give 0.258 in the first.)
// The points are listed a crossing line first, as a survey may give them:
// the middle of the list, unsorted, is a spacing of 4.
Points crossed_lines(double edge_value, std::vector<int>& line_of) {
  Points points;
  line_of.clear();
  auto crossing_line = [&](int k, double x, double top) {
    for (int j = 0; j < 6; ++j) {
      points.push_back({x, 6.0 + 10 * j, j == 0 ? -1.0 : j == 5 ? top : 0.0});
      line_of.push_back(k);
    }
  };
  crossing_line(1, 8, 10);
  for (int i = 0; i < 15; ++i) {
    const double x = 4.0 * i;
    points.push_back({x, 0, x == 8 || x == 28 || x == 48 ? 1.0 : x == 0 ? -edge_value : 0.0});
    line_of.push_back(0);
  }
  crossing_line(2, 28, -10);
  crossing_line(3, 48, edge_value);
  return points;
}

TEST(ErrorsEvidence, ErrorShareAtCrossingsAtItsLimit) {
  const struct {
    double edge_value;
    double share;
    const char* printed;
    bool answer;
  } cases[] = {{5, 0.25, "0.25", false}, {4, 4 / (2 * 238.0 / 32), "0.27", true}};
  spatial::VariogramFit fit;
  fit.best = {spatial::VariogramKind::spherical, 0.0, 1.0, 10.0};  // a ratio of 0: no
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge_value);
    std::vector<int> line_of;
    const Points points = crossed_lines(c.edge_value, line_of);
    const auto e = chooser::evidence::errors_evidence(points, fit, line_of);
    EXPECT_EQ(e.crossings, 3u) << e.evidence.detail;
    ASSERT_TRUE(e.crossing_rms.has_value());
    EXPECT_NEAR(*e.crossing_rms, 2.0, 1e-12);
    EXPECT_EQ(e.evidence.answer, c.answer) << e.evidence.detail;
    EXPECT_NE(e.evidence.detail.find(std::string("error share of ") + c.printed), std::string::npos)
        << e.evidence.detail;
    if (c.answer) {
      EXPECT_EQ(e.evidence.statistic, "error share at line crossings");
      EXPECT_NEAR(e.evidence.value, c.share, 1e-12);
    }
  }
}
