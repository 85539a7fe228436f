#include "well/inference/latin_hypercube.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "well/inference/distribution.h"
#include "well/inference/percentiles.h"

namespace well::inference {
namespace {

// The stratum [k/n, (k+1)/n) of n that holds u, with the ends as doubles;
// n when u lies on an end or outside (0, 1).
std::size_t stratum_of(double u, std::size_t n) {
  const double count = static_cast<double>(n);
  // The first guess can be one off where u * n rounds.
  auto k = static_cast<std::size_t>(std::min(std::max(u * count, 0.0), count - 1));
  if (k + 1 < n && u >= static_cast<double>(k + 1) / count) ++k;
  if (k > 0 && u < static_cast<double>(k) / count) --k;
  const double low = static_cast<double>(k) / count;
  const double high = static_cast<double>(k + 1) / count;
  return low < u && u < high ? k : n;
}

TEST(LatinHypercube, EveryStratumOfEveryDimensionHoldsOneSample) {
  const struct {
    std::size_t n, dims;
  } cases[] = {{1, 1}, {2, 3}, {3, 1}, {10, 4}, {257, 2}, {20000, 3}};
  for (const auto& c : cases) {
    const std::vector<double> design = latin_hypercube(c.n, c.dims, 42);
    ASSERT_EQ(design.size(), c.n * c.dims);
    for (std::size_t d = 0; d < c.dims; ++d) {
      std::vector<int> held(c.n, 0);
      for (std::size_t i = 0; i < c.n; ++i) {
        const std::size_t k = stratum_of(design[i * c.dims + d], c.n);
        ASSERT_LT(k, c.n) << "sample " << i << " dimension " << d << " of " << c.n;
        ++held[k];
      }
      EXPECT_EQ(std::count(held.begin(), held.end(), 1), static_cast<long>(c.n))
          << c.n << " x " << c.dims << ", dimension " << d;
    }
  }
  EXPECT_TRUE(latin_hypercube(0, 3, 1).empty());
  EXPECT_TRUE(latin_hypercube(5, 0, 1).empty());
}

// A draw near 1 in the last stratum of many rounds onto 1 itself, whose
// normal quantile is infinite; one near 0 in the first must stay above 0.
TEST(LatinHypercube, StratumPointsStayInsideTheirStratum) {
  const double top = 1 - 0x1p-54;  // open_unit's greatest
  const double bottom = 0x1p-54;   // and least
  const struct {
    std::size_t k, n;
    double v;
  } cases[] = {{999999, 1000000, top}, {0, 1000000, bottom},   {2, 3, top}, {0, 1, top},
               {0, 1, bottom},         {499999, 1000000, top}, {6, 7, 0.5}};
  for (const auto& c : cases) {
    const double u = stratum_point(c.k, c.n, c.v);
    EXPECT_EQ(stratum_of(u, c.n), c.k) << c.k << " of " << c.n << " at " << c.v;
  }
}

TEST(SampleDesigns, DependOnTheirArgumentsAloneAndShardAlike) {
  const std::size_t n = 500;
  const std::size_t dims = 3;
  const std::vector<double> lhs = latin_hypercube(n, dims, 7);
  const std::vector<double> mc = monte_carlo_uniforms(0, n, dims, 7);
  EXPECT_EQ(latin_hypercube(n, dims, 7), lhs);
  EXPECT_NE(latin_hypercube(n, dims, 8), lhs);
  EXPECT_EQ(monte_carlo_uniforms(0, n, dims, 7), mc);
  EXPECT_NE(monte_carlo_uniforms(0, n, dims, 8), mc);
  const struct {
    std::size_t begin, end;
  } shards[] = {{0, n}, {0, 1}, {137, 301}, {499, 500}, {250, 250}};
  for (const auto& s : shards) {
    const std::vector<double> lhs_rows(lhs.begin() + static_cast<long>(s.begin * dims),
                                       lhs.begin() + static_cast<long>(s.end * dims));
    const std::vector<double> mc_rows(mc.begin() + static_cast<long>(s.begin * dims),
                                      mc.begin() + static_cast<long>(s.end * dims));
    EXPECT_EQ(latin_hypercube_rows(n, dims, 7, s.begin, s.end), lhs_rows) << s.begin;
    EXPECT_EQ(monte_carlo_uniforms(s.begin, s.end, dims, 7), mc_rows) << s.begin;
  }
  EXPECT_THROW(latin_hypercube_rows(n, dims, 7, 10, 9), std::invalid_argument);
  EXPECT_THROW(latin_hypercube_rows(n, dims, 7, 0, n + 1), std::invalid_argument);
  EXPECT_THROW(monte_carlo_uniforms(10, 9, dims, 7), std::invalid_argument);
}

// The dimensions of both designs are independent: the sample correlation
// of two, whose standard error is 1/sqrt(n) for independent ones, within 4
// of those. All values lie in (0, 1).
TEST(SampleDesigns, DimensionsAreUncorrelated) {
  const std::size_t n = 20000;
  for (const bool hypercube : {false, true}) {
    const std::vector<double> design =
        hypercube ? latin_hypercube(n, 2, 3) : monte_carlo_uniforms(0, n, 2, 3);
    double sxy = 0;
    double sxx = 0;
    double syy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = design[2 * i] - 0.5;
      const double y = design[2 * i + 1] - 0.5;
      sxy += x * y;
      sxx += x * x;
      syy += y * y;
    }
    EXPECT_LT(std::abs(sxy / std::sqrt(sxx * syy)), 4 / std::sqrt(static_cast<double>(n)))
        << (hypercube ? "latin hypercube" : "monte carlo");
    EXPECT_TRUE(std::all_of(design.begin(), design.end(), [](double u) { return u > 0 && u < 1; }));
  }
}

// 10^5 Monte Carlo draws of normal(60, 5): the sample mean within 4 standard
// errors sd/sqrt(n), and each sample quantile within 4 of its asymptotic
// standard error sqrt(p (1 - p) / n) / f(x_p) (the large-sample law of a
// sample quantile; Mosteller 1946, Annals of Mathematical Statistics 17(4),
// 377-408). A Latin
// hypercube's stratified draws meet the same bounds.
TEST(SampleDesigns, DrawsOfAKnownDistributionHaveItsMeanAndPercentiles) {
  constexpr double z90 = 1.2815515655446004;  // the standard normal's 0.9 quantile
  const Normal normal{60, 5};
  const std::size_t n = 100000;
  const double root_n = std::sqrt(static_cast<double>(n));
  const auto density = [&](double z) {
    return std::exp(-0.5 * z * z) / (std::sqrt(2 * std::numbers::pi) * normal.sd);
  };
  for (const bool hypercube : {false, true}) {
    const std::vector<double> u =
        hypercube ? latin_hypercube(n, 1, 11) : monte_carlo_uniforms(0, n, 1, 11);
    std::vector<double> x(n);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += x[i] = quantile(normal, u[i]);
    const std::string what = hypercube ? "latin hypercube" : "monte carlo";
    EXPECT_NEAR(sum / static_cast<double>(n), normal.mean, 4 * normal.sd / root_n) << what;
    const Percentiles got = p10_p50_p90(x);
    const double se_10_90 = std::sqrt(0.09) / root_n / density(z90);
    const double se_50 = std::sqrt(0.25) / root_n / density(0);
    EXPECT_NEAR(got.p10, normal.mean - normal.sd * z90, 4 * se_10_90) << what;
    EXPECT_NEAR(got.p50, normal.mean, 4 * se_50) << what;
    EXPECT_NEAR(got.p90, normal.mean + normal.sd * z90, 4 * se_10_90) << what;
  }
}

}  // namespace
}  // namespace well::inference
