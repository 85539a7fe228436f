/*
 * Checks percentile and p10_p50_p90 in two ways. Small cases have answers worked by hand and cover
 * ties, infinities, NaNs and invalid q. Larger samples are written as text to a reference script,
 * whose answers are read back in the order they were asked for.
 */
#include "well/inference/percentiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "well/model/tests/python_reference.h"

namespace well::inference {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Type 7 by hand: h = (n - 1) q, between the order statistics floor(h) and
// the next.
TEST(Percentile, InterpolatesBetweenOrderStatistics) {
  // For {1, inf, inf} at 0.75, h = 1.5 falls between two infinities: the answer must be inf,
  // though a difference of the two would be NaN.
  const struct {
    std::vector<double> values;
    double q;
    double want;
  } cases[] = {
      {{4, 1, 3, 2}, 0.1, 1.3},               // h = 0.3
      {{4, 1, 3, 2}, 0.5, 2.5},               // h = 1.5
      {{4, 1, 3, 2}, 0.9, 3.7},               // h = 2.7
      {{4, 1, 3, 2}, 0, 1},                   // the least
      {{4, 1, 3, 2}, 1, 4},                   // the greatest
      {{5, 5, 5, 1, 9}, 0.5, 5},              // ties
      {{7}, 0.3, 7},                          // one value
      {{nan, 2, nan, 1, 3, nan}, 0.25, 1.5},  // NaNs not counted
      {{-inf, 1, 2}, 0.75, 1.5},
      {{1, inf, inf}, 0.75, inf},
      {{nan, nan}, 0.5, nan},  // no numbers
      {{}, 0.5, nan},
      {{1, 2}, -0.1, nan},  // q outside [0, 1]
      {{1, 2}, 1.1, nan},
      {{1, 2}, nan, nan},
  };
  for (auto c : cases) {
    const double got = percentile(c.values, c.q);
    // NaN equals nothing, itself included, so an expected NaN needs a test of its own.
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(got)) << c.q << " gives " << got;
    } else {
      EXPECT_DOUBLE_EQ(got, c.want) << c.q;
    }
  }
}

TEST(Percentile, P10P50P90CountTheNumbers) {
  std::vector<double> values = {nan, 10, 0, nan, 5, 20, 15, nan};
  const Percentiles got = p10_p50_p90(values);
  EXPECT_EQ(got.numbers, 5u);
  EXPECT_DOUBLE_EQ(got.p10, 2);  // h = 0.4 between 0 and 5
  EXPECT_DOUBLE_EQ(got.p50, 10);
  EXPECT_DOUBLE_EQ(got.p90, 18);  // h = 3.6 between 15 and 20
  std::vector<double> none = {nan, nan};
  const Percentiles empty = p10_p50_p90(none);
  EXPECT_EQ(empty.numbers, 0u);
  EXPECT_TRUE(std::isnan(empty.p10) && std::isnan(empty.p50) && std::isnan(empty.p90));
}

// Against numpy.percentile's default method, on samples of several sizes
// with ties and negative values.
TEST(Percentile, AgreesWithNumpy) {
  // The reference gets the very numbers drawn here, so a standard library that draws others does
  // no harm.
  std::mt19937_64 generator(5);
  std::normal_distribution<double> normal(0, 100);
  std::vector<std::vector<double>> samples = {{3}, {2, -1}, {1, 1, 1, 2, 2, 3}};
  for (const std::size_t n : {7, 100, 1001}) {
    std::vector<double> sample(n);
    for (double& v : sample) v = normal(generator);
    samples.push_back(sample);
  }
  std::vector<double> rounded(samples.back());
  // Dividing by 50 leaves a spread of about 2, so the 1001 values fall on a few integers.
  for (double& v : rounded) v = std::round(v / 50);  // many ties
  samples.push_back(rounded);
  const double qs[] = {0, 0.1, 0.25, 1.0 / 3, 0.5, 0.9, 0.999, 1};
  std::ostringstream input;
  // 17 significant digits bring a double back exactly, so both sides work on the same values and
  // the same 1.0 / 3.
  input.precision(17);
  for (const auto& sample : samples) {
    for (const double q : qs) {
      input << q;
      for (const double v : sample) input << ' ' << v;
      input << '\n';
    }
  }
  std::string why;
  const auto reference = testing::run_reference("percentiles_reference.py", input.str(), &why);
  if (!reference) GTEST_SKIP() << why;
  // Seven samples by eight q make 56 answers; a shorter reply stops here, before the loop indexes
  // past its end.
  ASSERT_EQ(reference->size(), samples.size() * std::size(qs));
  // The loops below must nest as those that wrote the input, since at only counts answers.
  std::size_t at = 0;
  for (const auto& sample : samples) {
    for (const double q : qs) {
      std::vector<double> values(sample);
      const double want = (*reference)[at++];
      // The tolerance is relative above 1 and absolute below: 2.5e-10 for a want of 250, 1e-12 for
      // 0.1.
      EXPECT_NEAR(percentile(values, q), want, 1e-12 * std::max(1.0, std::abs(want)))
          << sample.size() << " values at " << q;
    }
  }
}

}  // namespace
}  // namespace well::inference
