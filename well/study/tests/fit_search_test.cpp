// The numerics of a fit without a well: the design of the box, the starts
// of the minimiser among its points, the minimiser within the box, the
// ranges of functions whose minimum, curvature and crossings are known in
// closed form, and of a straight line fitted by least squares against
// NumPy's normal equations and profile (line_fit_numpy.py).
#include "well/study/fit_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <vector>

#include "well/study/fit_uncertainty.h"

namespace well::study {
namespace {

TEST(BoxDesign, AGridOfSevenValuesPerParameterThenTheHaltonSequence) {
  const struct {
    std::size_t dimensions, points;
  } sizes[] = {{1, 7}, {2, 49}, {3, 343}, {4, 400}, {5, 400}, {6, 400}};
  for (const auto& s : sizes) {
    const auto design = box_design(s.dimensions);
    ASSERT_EQ(design.size(), s.points) << s.dimensions;
    std::set<std::vector<double>> distinct(design.begin(), design.end());
    EXPECT_EQ(distinct.size(), s.points) << s.dimensions;
    for (const auto& x : design) {
      ASSERT_EQ(x.size(), s.dimensions);
      for (const double v : x) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
      }
    }
  }
  // The grid holds both ends of each axis and the sixths between.
  const auto line = box_design(1);
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(line[i][0], i / 6.0);
  const auto square = box_design(2);
  EXPECT_EQ(square.front(), (std::vector<double>{0, 0}));
  EXPECT_EQ(square.back(), (std::vector<double>{1, 1}));
  // Halton's points 1, 2, 3 and 6: the radical inverses of the index in
  // the bases 2, 3, 5, 7 (Halton 1960): 1 = 1/b, 2 = 2/b (1/4 in base 2),
  // 3 = 3/4, 1/9, 3/5, 3/7, and 6 = 110 (base 2) -> 3/8, 20 (base 3) -> 2/9.
  const auto halton = box_design(4);
  const std::vector<std::vector<double>> known = {{1.0 / 2, 1.0 / 3, 1.0 / 5, 1.0 / 7},
                                                  {1.0 / 4, 2.0 / 3, 2.0 / 5, 2.0 / 7},
                                                  {3.0 / 4, 1.0 / 9, 3.0 / 5, 3.0 / 7}};
  for (std::size_t n = 0; n < known.size(); ++n)
    for (std::size_t d = 0; d < 4; ++d) EXPECT_DOUBLE_EQ(halton[n][d], known[n][d]) << n << d;
  EXPECT_DOUBLE_EQ(halton[5][0], 3.0 / 8);
  EXPECT_DOUBLE_EQ(halton[5][1], 2.0 / 9);
  EXPECT_DOUBLE_EQ(box_design(6)[0][5], 1.0 / 13);
  EXPECT_THROW(box_design(0), std::invalid_argument);
  EXPECT_THROW(box_design(7), std::invalid_argument);
}

TEST(DesignStarts, TheBestThenTheNextLocalMinimaOfTheDesign) {
  const auto line = box_design(1);
  const struct {
    std::vector<double> values;
    std::vector<std::size_t> starts;
  } cases[] = {
      // Three valleys: at the end (1), at 4 (2) and at 1 (3).
      {{5, 3, 4, 6, 2, 7, 1}, {6, 4, 1}},
      // One valley: its best point only, however near the next.
      {{1, 2, 3, 4, 5, 6, 7}, {0}},
      {{7, 6, 5, 4, 3, 2, 1}, {6}},
      // Ties are no better: both points of a flat bottom are minima.
      {{3, 1, 1, 3, 4, 5, 6}, {1, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(design_starts(line, c.values), c.starts);
  EXPECT_EQ(design_starts(line, cases[0].values, 2), (std::vector<std::size_t>{6, 4}));
}

TEST(MinimiseInBox, FindsTheMinimumWithinTheBoxAndNeverLooksOutside) {
  const struct {
    const char* name;
    BoxObjective f;
    std::vector<double> start, minimum;
    double tolerance;
  } cases[] = {
      {"a bowl",
       [](std::span<const double> x) {
         return 50 * std::pow(x[0] - 0.3, 2) + 20 * std::pow(x[1] - 0.7, 2) +
                10 * (x[0] - 0.3) * (x[1] - 0.7);
       },
       {0.9, 0.1},
       {0.3, 0.7},
       1e-6},
      // Its minimum beyond the box: on the edge nearest it.
      {"a bowl beyond the edge",
       [](std::span<const double> x) { return std::pow(x[0] - 1.5, 2) + std::pow(x[1] - 0.2, 2); },
       {0.5, 0.5},
       {1.0, 0.2},
       1e-6},
      // Rosenbrock's valley (Rosenbrock 1960, The Computer Journal 3(3),
      // 175-184), its minimum (1, 1) at 0.75 of a box from -2 to 2.
      {"Rosenbrock's valley",
       [](std::span<const double> x) {
         const double a = 4 * x[0] - 2, b = 4 * x[1] - 2;
         return 100 * std::pow(b - a * a, 2) + std::pow(1 - a, 2);
       },
       {0.2, 0.9},
       {0.75, 0.75},
       1e-5},
  };
  for (const auto& c : cases) {
    bool outside = false;
    const BoxObjective watched = [&](std::span<const double> x) {
      for (const double v : x) outside = outside || v < 0 || v > 1;
      return c.f(x);
    };
    const std::vector<double> found = minimise_in_box(watched, c.start);
    ASSERT_EQ(found.size(), 2u) << c.name;
    EXPECT_NEAR(found[0], c.minimum[0], c.tolerance) << c.name;
    EXPECT_NEAR(found[1], c.minimum[1], c.tolerance) << c.name;
    EXPECT_FALSE(outside) << c.name;
  }
}

TEST(ProfileRange, TheCrossingsOfTheBestPlusOneHalfOrTheEndsOfTheBox) {
  // f = (x - m)^2 / (2 s^2): the crossings at m - s and m + s.
  const auto parabola = [](double m, double s) {
    return [=](double x) { return 0.5 * std::pow((x - m) / s, 2); };
  };
  const struct {
    const char* name;
    std::function<double(double)> f;
    double best;
    RangeEnd low, high;
  } cases[] = {
      {"within the box", parabola(0.4, 0.05), 0.4, {0.35, false}, {0.45, false}},
      {"reaching the low end", parabola(0.02, 0.05), 0.02, {0, true}, {0.07, false}},
      {"at the high end", parabola(1.0, 0.2), 1.0, {0.8, false}, {1, true}},
      {"flat", [](double) { return 3.0; }, 0.5, {0, true}, {1, true}},
      // A second valley beyond a known point above the crossing: the
      // nearest crossing, not one beyond it.
      {"a second valley",
       [](double x) { return x < 0.8 ? 0.5 * std::pow((x - 0.5) / 0.1, 2) : 0.0; },
       0.5,
       {0.4, false},
       {0.6, false}},
  };
  for (const auto& c : cases) {
    // A coarse scan known beforehand, as the fit's.
    std::vector<KnownPoint> known;
    for (int i = 0; i <= 12; ++i) known.push_back({i / 12.0, c.f(i / 12.0)});
    const ProfileRange range = profile_range(c.f, c.best, c.f(c.best), known);
    EXPECT_NEAR(range.low.x, c.low.x, 2 * profile_tolerance) << c.name;
    EXPECT_EQ(range.low.at_bound, c.low.at_bound) << c.name;
    EXPECT_NEAR(range.high.x, c.high.x, 2 * profile_tolerance) << c.name;
    EXPECT_EQ(range.high.at_bound, c.high.at_bound) << c.name;
  }
}

// f = (x - m)' A (x - m) / 2, plus a quartic c (x0 - m0)^4 that the
// finite differences must not mistake for curvature.
BoxObjective quadratic(const std::vector<double>& m, const std::vector<double>& a,
                       double quartic = 0) {
  return [=](std::span<const double> x) {
    const std::size_t k = m.size();
    double f = quartic * std::pow(x[0] - m[0], 4);
    for (std::size_t i = 0; i < k; ++i)
      for (std::size_t j = 0; j < k; ++j) f += 0.5 * (x[i] - m[i]) * a[i * k + j] * (x[j] - m[j]);
    return f;
  };
}

TEST(Curvature, TheCovarianceIsTheInverseOfTheHessianOverTheDirectionsNotFlat) {
  const struct {
    const char* name;
    std::vector<double> best, hessian;
    double quartic;
    std::vector<double> covariance;  // the inverse of the Hessian, worked by hand
    std::vector<bool> fixed;
  } cases[] = {
      {"independent", {0.4, 0.6}, {400, 0, 0, 100}, 0, {0.0025, 0, 0, 0.01}, {true, true}},
      // [[400, -300], [-300, 400]]^-1 = [[400, 300], [300, 400]] / 70000:
      // correlation 300 / 400 = 0.75.
      {"correlated",
       {0.5, 0.5},
       {400, -300, -300, 400},
       0,
       {400.0 / 70000, 300.0 / 70000, 300.0 / 70000, 400.0 / 70000},
       {true, true}},
      // At a corner of the box: the stencil moved inside sees the same
      // quadratic.
      {"at a corner",
       {0, 1},
       {400, 100, 100, 400},
       0,
       {400.0 / 150000, -100.0 / 150000, -100.0 / 150000, 400.0 / 150000},
       {true, true}},
      {"with a quartic",
       {0.3, 0.3},
       {2500, 0, 0, 2500},
       1000,
       {0.0004, 0, 0, 0.0004},
       {true, true}},
      // The second parameter changes nothing: it is not fixed, and the
      // first has its range.
      {"a flat parameter", {0.4, 0.5}, {400, 0, 0, 0}, 0, {0.0025, 0, 0, 0}, {true, false}},
      // Only the sum of the two matters: neither is fixed.
      {"a flat combination", {0.5, 0.5}, {100, 100, 100, 100}, 0, {0, 0, 0, 0}, {false, false}},
      // Curved, but by less than the misfit's 0.005 over the whole box.
      {"barely curved", {0.5, 0.5}, {400, 0, 0, 0.005}, 0, {0.0025, 0, 0, 0}, {true, false}},
      // Three parameters, the third flat: the first two as their own 2 x 2.
      {"three, one flat",
       {0.5, 0.5, 0.5},
       {400, -300, 0, -300, 400, 0, 0, 0, 0},
       0,
       {400.0 / 70000, 300.0 / 70000, 0, 300.0 / 70000, 400.0 / 70000, 0, 0, 0, 0},
       {true, true, false}},
  };
  for (const auto& c : cases) {
    const Curvature curvature = curvature_at(quadratic(c.best, c.hessian, c.quartic), c.best);
    EXPECT_EQ(curvature.fixed, c.fixed) << c.name;
    ASSERT_EQ(curvature.covariance.size(), c.covariance.size()) << c.name;
    for (std::size_t i = 0; i < c.covariance.size(); ++i) {
      // Central differences of a quadratic are exact but for rounding; the
      // quartic adds 12 c h^2 to the diagonal, h about 0.004 here.
      EXPECT_NEAR(curvature.covariance[i], c.covariance[i], 1e-3 * std::abs(c.covariance[0]))
          << c.name << " " << i;
    }
  }
  const Curvature correlated =
      curvature_at(quadratic({0.5, 0.5}, {400, -300, -300, 400}), std::vector<double>{0.5, 0.5});
  EXPECT_NEAR(correlation(correlated.covariance, 2, 0, 1), 0.75, 1e-6);
  EXPECT_NEAR(correlation(correlated.covariance, 2, 0, 0), 1.0, 1e-12);
}

TEST(Curvature, AMisfitThatIsNoNumberNearTheBestFixesNothing) {
  const BoxObjective f = [](std::span<const double> x) {
    return x[0] > 0.5005 ? no_number_objective : 200 * (x[0] - 0.5) * (x[0] - 0.5) + x[1] * x[1];
  };
  const Curvature curvature = curvature_at(f, std::vector<double>{0.5, 0.0});
  EXPECT_EQ(curvature.fixed, (std::vector<bool>{false, false}));
}

// chi-square / 2 of the straight line y = a + b t through the script's
// ten points, a from 1 to 3 and b from 0.5 to 1.5 scaled to the box.
double line_misfit(double a, double b) {
  const double y[] = {1.9, 3.2, 3.8, 5.3, 5.9, 7.2, 7.8, 9.1, 10.2, 10.8};
  const double sigma[] = {0.3, 0.3, 0.4, 0.4, 0.5, 0.5, 0.3, 0.3, 0.4, 0.4};
  double sum = 0;
  for (int t = 0; t < 10; ++t) sum += std::pow((y[t] - a - b * t) / sigma[t], 2);
  return 0.5 * sum;
}

TEST(LineFit, TheRangesAreNumPysOfTheNormalEquationsAndOfTheProfile) {
  if (std::system("/usr/bin/python3 -c 'import numpy' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "/usr/bin/python3 with numpy is missing (Debian: python3-numpy)";
  FILE* pipe = ::popen("/usr/bin/python3 " WELL_STUDY_TESTS_DIR "/line_fit_numpy.py", "r");
  ASSERT_NE(pipe, nullptr);
  double numpy[9] = {};
  for (double& value : numpy) ASSERT_EQ(std::fscanf(pipe, "%lf", &value), 1);
  ASSERT_EQ(::pclose(pipe), 0);
  const double a = numpy[0], b = numpy[1], sigma_a = numpy[2], sigma_b = numpy[3];

  const BoxObjective f = [](std::span<const double> x) {
    return line_misfit(1 + 2 * x[0], 0.5 + x[1]);
  };
  const std::vector<double> best = minimise_in_box(f, std::vector<double>{0.5, 0.5});
  EXPECT_NEAR(1 + 2 * best[0], a, 1e-6);
  EXPECT_NEAR(0.5 + best[1], b, 1e-6);
  // A quadratic: its central differences exact but for rounding.
  const Curvature curvature = curvature_at(f, best);
  ASSERT_EQ(curvature.fixed, (std::vector<bool>{true, true}));
  EXPECT_NEAR(2 * std::sqrt(curvature.covariance[0]), sigma_a, 1e-6 * sigma_a);
  EXPECT_NEAR(std::sqrt(curvature.covariance[3]), sigma_b, 1e-6 * sigma_b);
  EXPECT_NEAR(correlation(curvature.covariance, 2, 0, 1), numpy[4], 1e-6);
  // b's range, a minimised over: the profile's crossings of chi-square + 1.
  EXPECT_NEAR(0.5 + best[1] - std::sqrt(curvature.covariance[3]), numpy[5], 1e-6);
  EXPECT_NEAR(0.5 + best[1] + std::sqrt(curvature.covariance[3]), numpy[6], 1e-6);
  // b's range with a held at its best, by bisection on the misfit.
  const auto alone = [&](double x) { return line_misfit(a, 0.5 + x); };
  std::vector<KnownPoint> known;
  for (int i = 0; i <= 12; ++i) known.push_back({i / 12.0, alone(i / 12.0)});
  const ProfileRange range = profile_range(alone, b - 0.5, alone(b - 0.5), known);
  EXPECT_NEAR(0.5 + range.low.x, numpy[7], 2 * profile_tolerance);
  EXPECT_NEAR(0.5 + range.high.x, numpy[8], 2 * profile_tolerance);
}

}  // namespace
}  // namespace well::study
