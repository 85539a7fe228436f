// The rises of the negative log-likelihood that bound joint confidence
// regions: the table of Numerical Recipes, an independent closed form in
// Python, and what no region is.
#include "well/inference/likelihood_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "well/model/tests/python_reference.h"

namespace well::inference {
namespace {

// Press et al., Numerical Recipes 3rd ed. (2007), section 15.6.5: the
// Delta chi^2 of the region of each probability for 1, 2 and 3 parameters,
// printed to three significant digits (so within 0.005 or 0.05 of the
// exact quantile); the rise is half of it.
TEST(LikelihoodRegion, RisesAreHalfTheDeltaChiSquareOfTheTable) {
  struct Row {
    double probability;
    double delta_chi2[3];
    double printed_within;
  };
  const std::vector<Row> table = {
      {0.6827, {1.00, 2.30, 3.53}, 0.005}, {0.90, {2.71, 4.61, 6.25}, 0.005},
      {0.9545, {4.00, 6.18, 8.02}, 0.005}, {0.99, {6.63, 9.21, 11.3}, 0.05},
      {0.9973, {9.00, 11.8, 14.2}, 0.05},  {0.9999, {15.1, 18.4, 21.1}, 0.05},
  };
  for (const Row& row : table) {
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(likelihood_region_rise(k, row.probability), row.delta_chi2[k - 1] / 2,
                  row.printed_within / 2)
          << k << " parameters at " << row.probability;
    }
  }
  // The levels of the misfit map: 68 % and 95 % for one and two.
  EXPECT_NEAR(likelihood_region_rise(1, one_sigma_probability), 0.5, 1e-12);
  EXPECT_NEAR(likelihood_region_rise(1, 0.95), 1.92, 0.005);
  EXPECT_NEAR(likelihood_region_rise(2, one_sigma_probability), 1.15, 0.005);
  EXPECT_NEAR(likelihood_region_rise(2, 0.95), 3.00, 0.005);
  EXPECT_NEAR(one_sigma_probability, std::erf(1 / std::sqrt(2.0)), 1e-16);
}

TEST(LikelihoodRegion, AgreesWithTheClosedFormsForOneAndTwoParameters) {
  std::ostringstream cases;
  cases.precision(17);
  std::vector<std::pair<int, double>> asked;
  for (const int k : {1, 2})
    for (const double p : {1e-6, 0.1, 0.5, one_sigma_probability, 0.9, 0.95, 0.99, 0.999999}) {
      cases << k << ' ' << p << '\n';
      asked.emplace_back(k, p);
    }
  std::string why;
  const auto reference =
      well::testing::run_reference("likelihood_region_reference.py", cases.str(), &why);
  if (!reference) GTEST_SKIP() << why;
  ASSERT_EQ(reference->size(), asked.size());
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const auto [k, p] = asked[i];
    const double want = (*reference)[i];
    // Both to some 1e-15 of themselves, but for the rounding of P itself
    // in the tail: 1 - P of 1e-6 is known to some 1e-10 of itself, and the
    // quantile moves with it.
    EXPECT_NEAR(likelihood_region_rise(k, p), want, 1e-9 * std::max(1.0, want))
        << k << " parameters at " << p;
  }
}

TEST(LikelihoodRegion, NoRegionWithoutAParameterOrAProbabilityWithin0And1) {
  for (const auto& [k, p] : std::vector<std::pair<int, double>>{
           {0, 0.5}, {-1, 0.5}, {1, 0.0}, {1, 1.0}, {2, -0.1}, {2, 1.5}, {1, std::nan("")}})
    EXPECT_TRUE(std::isnan(likelihood_region_rise(k, p))) << k << " " << p;
}

}  // namespace
}  // namespace well::inference
