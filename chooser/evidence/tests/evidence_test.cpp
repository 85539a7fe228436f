// The line, trend and cyclic evidence on each synthetic set: each answers
// yes only where the set was made to have it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "chooser/evidence/cyclic.h"
#include "chooser/evidence/lines.h"
#include "chooser/evidence/trend.h"
#include "spatial/tests/synthetic_sets.h"

namespace chooser::evidence {

using spatial::Point;
using spatial::PointFile;
using spatial::Points;

namespace {

struct SetAnswers {
  std::string set;
  bool lines;
  std::optional<bool> trend, cyclic;  // nullopt: the set was not made to answer it
};

// The answers each set was made to give. The line sets carry a dome and a
// level shift per line, which do not fix the trend answer; the shift is no
// cycle, nor is a smooth field's power in its longest waves (a field of
// long range is also a trend surface to any test).
const SetAnswers answers[] = {
    {"lines_parallel", true, std::nullopt, false},
    {"lines_crossing", true, std::nullopt, false},
    {"sine_lines", true, false, true},
    {"smooth", false, std::nullopt, false},
    {"clusters", false, false, false},
    {"grid", false, false, false},
    {"random", false, false, false},
    {"plane", false, true, false},
    {"sine", false, false, true},
    {"noisy", false, false, false},
};

void PrintTo(const SetAnswers& a, std::ostream* os) {
  *os << a.set;
}

class SyntheticEvidence : public ::testing::TestWithParam<SetAnswers> {};

TEST_P(SyntheticEvidence, AnswersAsTheSetWasMade) {
  const SetAnswers& want = GetParam();
  const std::optional<PointFile> file = spatial::testing::synthetic_set(want.set);
  if (!file) GTEST_SKIP() << spatial::testing::synthetic_sets().missing;
  const LineEvidence lines = lines_evidence(file->points);
  const TrendEvidence trend = trend_evidence(file->points);
  const CyclicEvidence cyclic = cyclic_evidence(file->points, trend.residuals, lines.line_of_point);
  EXPECT_EQ(lines.evidence.answer, want.lines) << lines.evidence.detail;
  if (want.trend) {
    EXPECT_EQ(trend.evidence.answer, *want.trend) << trend.evidence.detail;
  }
  if (want.cyclic) {
    EXPECT_EQ(cyclic.evidence.answer, *want.cyclic) << cyclic.evidence.detail;
  }
  // Each summary fits the Explanations window: at most two lines of 70.
  for (const Evidence* e : {&lines.evidence, &trend.evidence, &cyclic.evidence}) {
    const std::string& text = e->summary;
    const std::size_t newline = text.find('\n');
    EXPECT_EQ(text.find('\n', newline == std::string::npos ? text.size() : newline + 1),
              std::string::npos)
        << text;
    EXPECT_LE(newline == std::string::npos ? text.size() : newline, 70u) << text;
    if (newline != std::string::npos) {
      EXPECT_LE(text.size() - newline - 1, 70u) << text;
    }
  }
  // A set that does not read as lines has no line for any point.
  if (!want.lines) {
    EXPECT_EQ(lines.lines, 0);
    EXPECT_EQ(std::count(lines.line_of_point.begin(), lines.line_of_point.end(), -1),
              static_cast<std::ptrdiff_t>(file->points.size()));
  }
}

// The line sets' lines are found one by one: each line the set was made on
// (NAME.lines) is one line found, every point numbered, and the few points
// numbered with another line lie where that line crosses theirs (within a
// spacing, 10, of one of its points).
TEST(LineEvidence, FindsEachSurveyLine) {
  for (const std::string set : {"lines_parallel", "lines_crossing", "sine_lines"}) {
    const std::optional<PointFile> file = spatial::testing::synthetic_set(set);
    if (!file) GTEST_SKIP() << spatial::testing::synthetic_sets().missing;
    std::ifstream made(spatial::testing::synthetic_sets().directory / (set + ".lines"));
    std::vector<int> truth;
    for (int line = 0; made >> line;) truth.push_back(line);
    ASSERT_EQ(truth.size(), file->points.size()) << set;
    const LineEvidence found = lines_evidence(file->points);
    const int lines = *std::max_element(truth.begin(), truth.end()) + 1;
    EXPECT_EQ(found.lines, lines) << set;
    EXPECT_EQ(std::count(found.line_of_point.begin(), found.line_of_point.end(), -1), 0) << set;
    // Each line made is the line found for most of its points, no two alike.
    std::map<int, std::map<int, int>> votes;
    for (std::size_t i = 0; i < truth.size(); ++i) ++votes[truth[i]][found.line_of_point[i]];
    std::map<int, int> match;  // found line -> line made
    for (const auto& [made_line, counts] : votes) {
      const auto best =
          std::max_element(counts.begin(), counts.end(),
                           [](const auto& a, const auto& b) { return a.second < b.second; });
      EXPECT_TRUE(match.emplace(best->first, made_line).second)
          << set << ": two lines found as one";
    }
    std::size_t elsewhere = 0;
    for (std::size_t i = 0; i < truth.size(); ++i) {
      const auto other = match.find(found.line_of_point[i]);
      if (other == match.end() || other->second == truth[i]) continue;
      ++elsewhere;
      double nearest = 1e300;
      for (std::size_t j = 0; j < truth.size(); ++j) {
        if (truth[j] != other->second) continue;
        nearest = std::min(nearest, std::hypot(file->points[j].x - file->points[i].x,
                                               file->points[j].y - file->points[i].y));
      }
      EXPECT_LE(nearest, 10.0) << set << ": point " << i << " given to a line far from it";
    }
    EXPECT_LE(elsewhere, truth.size() / 30) << set;
  }
}

// The sine set's wave: wavelength 200 across crests at azimuth 30 degrees;
// the plane's trend is of order 1.
TEST(CyclicEvidence, FindsTheWaveOfTheSineSet) {
  const std::optional<PointFile> sine = spatial::testing::synthetic_set("sine");
  const std::optional<PointFile> plane = spatial::testing::synthetic_set("plane");
  if (!sine || !plane) GTEST_SKIP() << spatial::testing::synthetic_sets().missing;
  const CyclicEvidence wave = cyclic_evidence(sine->points, trend_evidence(sine->points).residuals);
  EXPECT_NEAR(wave.wavelength, 200.0, 10.0);
  EXPECT_NEAR(wave.direction_deg, 30.0, 3.0);
  EXPECT_LT(wave.false_alarm, 1e-6);
  EXPECT_EQ(trend_evidence(plane->points).order, 1);
}

INSTANTIATE_TEST_SUITE_P(Sets, SyntheticEvidence, ::testing::ValuesIn(answers),
                         [](const auto& info) { return info.param.set; });

}  // namespace
}  // namespace chooser::evidence

namespace chooser::evidence {
namespace {

// Sets too small or too flat to say anything: every evidence answers no
// with a value that is a number, and keeps one entry per point.
TEST(Evidence, DegenerateSetsAnswerNo) {
  struct Case {
    const char* name;
    Points points;
  };
  Points same_place(50, Point{3, 4, 5});
  Points one_value;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) one_value.push_back({1.0 * column, 1.0 * row, 7.0});
  }
  Points far_apart{
      {-1e300, -1e300, 1}, {1e300, 1e300, 2}, {0, 0, 3}, {1e300, -1e300, 4}, {-1e300, 1e300, 5}};
  Points huge_values;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 7; ++column) {
      huge_values.push_back({1.0 * column, 1.0 * row, (row + column) % 2 ? 1e300 : -1e300});
    }
  }
  const Case cases[] = {
      {"empty", {}},
      {"one point", {{1, 2, 3}}},
      {"two points", {{1, 2, 3}, {4, 5, 6}}},
      {"fifty at one place", same_place},
      {"one value everywhere", one_value},
      {"coordinates near the largest double", far_apart},
      {"values near the largest double", huge_values},
  };
  for (const Case& c : cases) {
    const LineEvidence lines = lines_evidence(c.points);
    const TrendEvidence trend = trend_evidence(c.points);
    const CyclicEvidence cyclic = cyclic_evidence(c.points, trend.residuals);
    EXPECT_FALSE(lines.evidence.answer) << c.name;
    EXPECT_FALSE(trend.evidence.answer) << c.name;
    EXPECT_FALSE(cyclic.evidence.answer) << c.name;
    EXPECT_EQ(lines.line_of_point.size(), c.points.size()) << c.name;
    EXPECT_EQ(trend.residuals.size(), c.points.size()) << c.name;
    EXPECT_FALSE(std::isnan(lines.evidence.value)) << c.name;
    EXPECT_FALSE(std::isnan(trend.evidence.value)) << c.name;
    EXPECT_FALSE(std::isnan(cyclic.evidence.value)) << c.name;
  }
}

// Points that span no area (one place, one east-west line) have no Clark-Evans
// ratio: the words say so rather than print a not-a-number.
TEST(LineEvidence, NoClarkEvansRatioWithoutAnArea) {
  const Points one_place{{1, 2, 3}};
  const Points one_line{{1, 1, 3}, {2, 1, 4}, {3, 1, 5}};
  for (const Points& points : {one_place, one_line}) {
    const LineEvidence lines = lines_evidence(points);
    EXPECT_NE(lines.evidence.summary.find("Clark-Evans R not defined: the points span no area."),
              std::string::npos)
        << lines.evidence.summary;
    EXPECT_EQ(lines.evidence.detail.find("nan"), std::string::npos) << lines.evidence.detail;
  }
}

// A surface the trend fits exactly leaves only rounding error, which holds
// no wave: a plane on scattered lattice points, and a plane of huge values.
TEST(CyclicEvidence, AnExactTrendLeavesNothingCyclic) {
  Points scattered, huge;
  for (int i = 0; i < 400; ++i) {
    const double x = (i * 37) % 101, y = (i * 53) % 97;
    scattered.push_back({x, y, 5000 + 1.5 * x - 0.7 * y});
  }
  for (int row = 0; row < 20; ++row)
    for (int column = 0; column < 20; ++column)
      huge.push_back({1.0 * column, 1.0 * row, 1e15 + 1e12 * column + 2e13 * row});
  for (const Points* points : {&scattered, &huge}) {
    const TrendEvidence trend = trend_evidence(*points);
    EXPECT_TRUE(trend.evidence.answer);
    EXPECT_FALSE(cyclic_evidence(*points, trend.residuals).evidence.answer);
  }
}

// A line of points alone reads as one survey line.
TEST(LineEvidence, OneStraightLineIsOneLine) {
  Points line;
  for (int i = 0; i < 40; ++i) line.push_back({10.0 * i, 0.5 * i, 1.0});
  const LineEvidence e = lines_evidence(line);
  EXPECT_TRUE(e.evidence.answer);
  EXPECT_EQ(e.lines, 1);
  EXPECT_EQ(std::count(e.line_of_point.begin(), e.line_of_point.end(), 0), 40);
}

}  // namespace
}  // namespace chooser::evidence
