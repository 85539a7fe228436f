// The Clark-Evans ratio and the trend surfaces' variance explained against
// their published formula on a hand case, and against numpy on the
// synthetic sets (independent_stats.py, written from the papers).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chooser/evidence/cyclic.h"
#include "chooser/evidence/lines.h"
#include "chooser/evidence/trend.h"
#include "spatial/tests/synthetic_sets.h"
#include "testing/scratch_dir.h"

namespace chooser::evidence {

using spatial::PointFile;
using spatial::Points;

namespace {

// Four points on the corners of a unit square: every nearest neighbour at 1,
// density 4, expected mean distance 1 / (2 sqrt 4) = 0.25, so R = 4; the
// standard error 0.26136 / sqrt(4 * 4) = 0.06534 gives z = 0.75 / 0.06534.
TEST(ClarkEvans, HandCaseByThePublishedFormula) {
  const LineEvidence e = lines_evidence({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}});
  EXPECT_NEAR(e.clark_evans_r, 4.0, 1e-12);
  EXPECT_NEAR(e.clark_evans_z, 0.75 / (0.26136 / 4.0), 1e-9);
  // All on one line: no area, no ratio.
  EXPECT_TRUE(
      std::isnan(lines_evidence({{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}}).clark_evans_r));
}

// The "name value" lines a script prints about one synthetic set; empty
// when it fails.
std::map<std::string, double> script_stats(const std::filesystem::path& program,
                                           const std::vector<std::string>& args) {
  std::map<std::string, double> stats;
  ScratchDir scratch("chooser-independent");
  if (!spatial::testing::run_program(program, scratch.path(), args, "stats")) return stats;
  std::istringstream lines(scratch.read("stats"));
  std::string name;
  double value = 0;
  while (lines >> name >> value) stats[name] = value;
  return stats;
}

std::string set_file(const std::string& set) {
  return (spatial::testing::synthetic_sets().directory / (set + ".xyz")).string();
}

// a and b agree to a relative 1e-6, or both are below 1e-12 (p-values that
// underflow).
void expect_close(double a, double b, const std::string& what) {
  if (std::fabs(a) < 1e-12 && std::fabs(b) < 1e-12) return;
  EXPECT_NEAR(a, b, 1e-6 * std::max(std::fabs(a), std::fabs(b))) << what;
}

class AgainstNumpy : public ::testing::TestWithParam<std::string> {};

TEST_P(AgainstNumpy, ClarkEvansAndTrendAgree) {
  const std::optional<PointFile> file = spatial::testing::synthetic_set(GetParam());
  if (!file) GTEST_SKIP() << spatial::testing::synthetic_sets().missing;
  const std::map<std::string, double> want =
      script_stats("/usr/bin/python3", {CHOOSER_INDEPENDENT_STATS, set_file(GetParam())});
  ASSERT_EQ(want.size(), 5u) << "independent_stats.py gave no figures";
  const LineEvidence lines = lines_evidence(file->points);
  EXPECT_NEAR(lines.clark_evans_r, want.at("clark_evans_r"), 1e-9);
  EXPECT_NEAR(lines.clark_evans_z, want.at("clark_evans_z"), 1e-7);
  const TrendEvidence trend = trend_evidence(file->points);
  for (int order = 1; order <= 3; ++order) {
    EXPECT_NEAR(trend.r_squared[static_cast<std::size_t>(order)],
                want.at("r2_" + std::to_string(order)), 1e-9)
        << "order " << order;
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, AgainstNumpy,
                         ::testing::Values("lines_crossing", "clusters", "grid", "random", "plane",
                                           "noisy"),
                         [](const auto& info) { return info.param; });

// The nested F-tests against R's lm and anova (independent_trend.R): the
// variance explained, the p-value of each order and the order kept.
class TrendAgainstR : public ::testing::TestWithParam<std::string> {};

TEST_P(TrendAgainstR, OrdersAndTestsAgree) {
  const std::optional<PointFile> file = spatial::testing::synthetic_set(GetParam());
  if (!file) GTEST_SKIP() << spatial::testing::synthetic_sets().missing;
  if (::access("/usr/bin/Rscript", X_OK) != 0)
    GTEST_SKIP() << "no /usr/bin/Rscript (Debian r-base-core)";
  const std::map<std::string, double> want =
      script_stats("/usr/bin/Rscript", {CHOOSER_INDEPENDENT_TREND, set_file(GetParam())});
  ASSERT_EQ(want.size(), 7u) << "independent_trend.R gave no figures";
  const TrendEvidence trend = trend_evidence(file->points);
  for (int order = 1; order <= 3; ++order) {
    const auto k = static_cast<std::size_t>(order);
    expect_close(trend.r_squared[k], want.at("r2_" + std::to_string(order)),
                 "R^2 of order " + std::to_string(order));
    expect_close(trend.p_value[k], want.at("p_" + std::to_string(order)),
                 "p of order " + std::to_string(order));
  }
  EXPECT_EQ(trend.order, static_cast<int>(want.at("order")));
}

INSTANTIATE_TEST_SUITE_P(Sets, TrendAgainstR,
                         ::testing::Values("lines_crossing", "clusters", "plane", "sine", "noisy"),
                         [](const auto& info) { return info.param; });

// The strongest wave against numpy (independent_periodogram.py, detrended
// there with the order the trend test kept): its share, wavelength,
// azimuth, false-alarm probabilities against white noise and against the
// background of its wavenumber, and the number of wavevectors tried. The
// line sets are levelled on both sides by the lines the generator made.
class PeriodogramAgainstNumpy : public ::testing::TestWithParam<std::string> {};

TEST_P(PeriodogramAgainstNumpy, StrongestWaveAgrees) {
  const std::optional<PointFile> file = spatial::testing::synthetic_set(GetParam());
  if (!file) GTEST_SKIP() << spatial::testing::synthetic_sets().missing;
  const TrendEvidence trend = trend_evidence(file->points);
  std::vector<std::string> args{CHOOSER_INDEPENDENT_PERIODOGRAM, set_file(GetParam()),
                                std::to_string(trend.order)};
  const std::filesystem::path lines_file =
      spatial::testing::synthetic_sets().directory / (GetParam() + ".lines");
  std::vector<int> line_of_point;
  if (std::ifstream made(lines_file); made) {
    for (int line = 0; made >> line;) line_of_point.push_back(line);
    args.push_back(lines_file.string());
  }
  const std::map<std::string, double> want = script_stats("/usr/bin/python3", args);
  ASSERT_EQ(want.size(), 7u) << "independent_periodogram.py gave no figures";
  const CyclicEvidence wave = cyclic_evidence(file->points, trend.residuals, line_of_point);
  expect_close(wave.evidence.value, want.at("share"), "share");
  expect_close(wave.wavelength, want.at("wavelength"), "wavelength");
  expect_close(wave.direction_deg, want.at("azimuth"), "azimuth");
  expect_close(wave.false_alarm, want.at("false_alarm"), "false alarm");
  expect_close(wave.background_ratio, want.at("background_ratio"), "background ratio");
  expect_close(wave.background_false_alarm, want.at("background_false_alarm"),
               "background false alarm");
  EXPECT_EQ(static_cast<double>(wave.tried), want.at("tried"));
}

INSTANTIATE_TEST_SUITE_P(Sets, PeriodogramAgainstNumpy,
                         ::testing::Values("grid", "random", "plane", "sine", "noisy", "smooth",
                                           "lines_parallel", "sine_lines"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace chooser::evidence

namespace chooser::evidence {
namespace {

// Clark and Evans (1954) give R = 2.1491 for the hexagonal pattern, the most
// even spread; a large hexagonal lattice comes within its edge effect (the
// bounding rectangle holds half a spacing less than the lattice's share on
// each side), here under 0.5%.
TEST(ClarkEvans, HexagonalLatticeNearThePublishedMaximum) {
  Points lattice;
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 200; ++column) {
      lattice.push_back({column + (row % 2) * 0.5, row * std::sqrt(3.0) / 2.0, 0.0});
    }
  }
  EXPECT_NEAR(lines_evidence(lattice).clark_evans_r, 2.1491, 0.01);
}

}  // namespace
}  // namespace chooser::evidence
