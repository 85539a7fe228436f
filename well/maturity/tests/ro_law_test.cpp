// %Ro from the TTI against the published correlation's points.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/maturity/ro_laws.h"

namespace well {
namespace {

TEST(RoLaw, DefaultLawFollowsThePublishedTable) {
  EXPECT_EQ(ro_laws()[0].law, RoLaw::waples_1980);
  std::ifstream table(std::string(WELL_MATURITY_DATA) + "/waples_1980_tti_ro.csv");
  ASSERT_TRUE(table);
  std::string line;
  int points = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#' || line[0] == 't') continue;
    const double tti = std::stod(line.substr(0, line.find(',')));
    const double ro = std::stod(line.substr(line.find(',') + 1));
    // The fitted line keeps within 10 % of every point of the table.
    EXPECT_NEAR(std::log(ro_from_tti(RoLaw::waples_1980, tti)), std::log(ro), std::log(1.1))
        << "TTI " << tti;
    ++points;
  }
  EXPECT_GT(points, 0);
}

TEST(RoLaw, ValueAtZeroAndIncrease) {
  EXPECT_EQ(ro_from_tti(RoLaw::waples_1980, 0.0), 0.0);
  EXPECT_TRUE(std::isnan(ro_from_tti(RoLaw::waples_1980, -1.0)));
  EXPECT_LT(ro_from_tti(RoLaw::waples_1980, 1.0), ro_from_tti(RoLaw::waples_1980, 2.0));
}

TEST(RoLaw, WholePathGivesTheValueOfEachPoint) {
  // Zero, tiny, ordinary and huge indices, and a count that leaves a tail
  // after the groups of four.
  const float ttis[] = {0.0F,  1e-30F, 0.001F,  0.5F,     1.0F, 15.0F,
                        75.0F, 160.0F, 1500.0F, 65000.0F, 3e38F};
  std::vector<MaturityPoint> points;
  for (const float tti : ttis)
    points.push_back({.tti = tti, .ro_easy_pct = 0.0, .ro_tti_pct = -1.0});
  ro_from_tti(RoLaw::waples_1980, points);
  for (const MaturityPoint& point : points) {
    EXPECT_EQ(point.ro_tti_pct, ro_from_tti(RoLaw::waples_1980, static_cast<double>(point.tti)))
        << "TTI " << point.tti;
  }
}

}  // namespace
}  // namespace well
