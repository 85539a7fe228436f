#include "spatial/variogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using spatial::Points;
using spatial::VariogramBin;
using spatial::VariogramKind;
using spatial::VariogramModel;

// The models' values worked by hand from their formulas (Journel and
// Huijbregts 1978, pp. 163-165): spherical 1.5 t - 0.5 t^3 below the range,
// exponential 1 - exp(-t), Gaussian 1 - exp(-t^2), t = h / range, over a
// nugget of 0.5 and a partial sill of 2.
TEST(Variogram, ModelsAtKnownDistances) {
  const std::tuple<VariogramKind, double, double> cases[] = {
      {VariogramKind::spherical, 0.0, 0.0},
      {VariogramKind::spherical, 50.0, 0.5 + 2.0 * 0.6875},
      {VariogramKind::spherical, 100.0, 2.5},
      {VariogramKind::spherical, 250.0, 2.5},
      {VariogramKind::exponential, 0.0, 0.0},
      {VariogramKind::exponential, 100.0, 0.5 + 2.0 * 0.6321205588285577},
      {VariogramKind::exponential, 300.0, 0.5 + 2.0 * 0.950212931632136},
      {VariogramKind::gaussian, 100.0, 0.5 + 2.0 * 0.6321205588285577},
      {VariogramKind::gaussian, 50.0, 0.5 + 2.0 * 0.22119921692859512},
      {VariogramKind::gaussian, 1e-9, 0.5},  // the nugget's jump just off zero
  };
  for (const auto& [kind, h, expected] : cases) {
    const VariogramModel m{kind, 0.5, 2.0, 100.0};
    EXPECT_NEAR(m.at(h), expected, 1e-12) << kind_name(kind) << " at " << h;
    EXPECT_NEAR(m.covariance(h), h == 0.0 ? 2.5 : 2.5 - expected, 1e-12);
  }
}

// Three points on a line, two bins of width 2: the pair 1 apart in the
// first bin, the pairs 2 and 3 apart in the second.
TEST(Variogram, ClassicalEstimatorOnAKnownSet) {
  const Points points{{0, 0, 0}, {1, 0, 1}, {3, 0, 3}};
  const auto bins = spatial::empirical_variogram(points, {4.0, 2});
  ASSERT_EQ(bins.size(), 2u);
  EXPECT_EQ(bins[0].pairs, 1u);
  EXPECT_DOUBLE_EQ(bins[0].distance, 1.0);
  EXPECT_DOUBLE_EQ(bins[0].gamma, 0.5);
  EXPECT_EQ(bins[1].pairs, 2u);
  EXPECT_DOUBLE_EQ(bins[1].distance, 2.5);
  EXPECT_DOUBLE_EQ(bins[1].gamma, (9.0 + 4.0) / 4.0);
}

// The estimator written as its formula reads (Matheron 1962; Cressie 1993,
// eq. 2.4.2): every pair i < j once, its distance's bin the whole number
// of bin widths in it, the last bin closed at the cutoff.
std::vector<VariogramBin> plain_estimator(const Points& p, double cutoff, int nbins) {
  std::vector<double> sum_d(nbins, 0.0), sum_g(nbins, 0.0);
  std::vector<std::size_t> count(nbins, 0);
  const double width = cutoff / nbins;
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size(); ++j) {
      const double d =
          std::sqrt((p[i].x - p[j].x) * (p[i].x - p[j].x) + (p[i].y - p[j].y) * (p[i].y - p[j].y));
      if (d > cutoff) continue;
      const int k = std::min(nbins - 1, static_cast<int>(d / width));
      sum_d[k] += d;
      sum_g[k] += (p[i].z - p[j].z) * (p[i].z - p[j].z);
      ++count[k];
    }
  std::vector<VariogramBin> bins;
  for (int k = 0; k < nbins; ++k)
    if (count[k] > 0)
      bins.push_back({sum_d[k] / static_cast<double>(count[k]),
                      sum_g[k] / (2.0 * static_cast<double>(count[k])), count[k]});
  return bins;
}

// The fast pair loop gives the formula's bins (to the last bit where both
// loops round alike, below): on scattered points, on a grid whose spacing
// is the bin width (distances on the bin edges and on the cutoff itself),
// on points that coincide, and on two.
TEST(Variogram, PairLoopIsTheFormulaBitForBit) {
  std::mt19937 random(5);
  auto uniform = [&] { return std::uniform_real_distribution<double>(0.0, 1000.0)(random); };
  Points scattered, grid, coincident;
  for (int i = 0; i < 1500; ++i) scattered.push_back({uniform(), uniform(), uniform() / 10.0});
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) grid.push_back({10.0 * i, 10.0 * j, std::sin(i + 0.3 * j)});
  for (int i = 0; i < 300; ++i)
    coincident.push_back({std::floor(uniform() / 100.0), 5.0, std::cos(i)});
  const struct {
    std::string name;
    Points points;
    double cutoff;
    int bins;
  } cases[] = {{"scattered", scattered, 0.0, 15},
               {"grid", grid, 100.0, 10},
               {"coincident", coincident, 4.0, 4},
               {"two", {{0, 0, 1}, {3, 4, 2}}, 5.0, 5}};
  for (const auto& c : cases) {
    double cutoff = c.cutoff;
    if (cutoff == 0.0) {
      double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
      for (const auto& p : c.points)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
        y1 = std::max(y1, p.y);
      cutoff = std::hypot(x1 - x0, y1 - y0) / 3.0;
    }
    const auto want = plain_estimator(c.points, cutoff, c.bins);
    const auto got = spatial::empirical_variogram(c.points, {c.cutoff, c.bins});
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(got[k].pairs, want[k].pairs) << c.name << " bin " << k;
      // The same expressions of the same numbers, but a compiler may fuse a
      // multiply and an add in one loop and not in the other (on a CPU with
      // FMA): a distance then differs by up to 2 units in the last place,
      // and each sum of a bin's n terms lies within (n - 1) eps / 2 of the
      // exact one (N. J. Higham 2002, Accuracy and Stability of Numerical
      // Algorithms, 2nd ed., SIAM, sec. 4.2), so the two within (n + 2) eps
      // relative. One pair in the wrong bin moves its mean by about 1 / n.
      const double rounding =
          (static_cast<double>(want[k].pairs) + 2.0) * std::numeric_limits<double>::epsilon();
      EXPECT_NEAR(got[k].distance, want[k].distance, rounding * want[k].distance)
          << c.name << " bin " << k;
      EXPECT_NEAR(got[k].gamma, want[k].gamma, rounding * want[k].gamma) << c.name << " bin " << k;
    }
  }
}

// The variogram in any unit of length: the bins and the fitted model of
// points scaled by powers of ten from 1e-160 to 1e250 are those of the
// points as given, their lags and range scaled: the bins within 1e-12
// (relative; the scaled coordinates are rounded once), the model within
// 1e-6. Before the bins and the fit were
// worked out in the points' frame, squared lags of 1e-316 lost their digits
// and the weights 1 / h^2 overflowed: no model was fitted.
TEST(Variogram, TheSameInAnyUnitOfLength) {
  std::mt19937 random(5);
  auto uniform = [&] { return 1000.0 * static_cast<double>(random()) / 4294967296.0; };
  Points given;
  for (int i = 0; i < 300; ++i) {
    const double x = uniform(), y = uniform();
    given.push_back({x, y, std::sin(x / 150.0) + std::cos(y / 210.0) + 0.001 * uniform()});
  }
  const auto want = spatial::fit_variogram(given);
  ASSERT_GT(want.best.partial_sill, 0.0);
  auto near = [](double got, double expected) {
    return std::fabs(got - expected) <= 1e-12 * std::fabs(expected);
  };
  // The fit's optimum lies at a flat minimum, found within Brent's
  // tolerance: about 1e-8 apart is seen.
  auto fitted_near = [](double got, double expected) {
    return std::fabs(got - expected) <= 1e-6 * std::fabs(expected);
  };
  for (const double scale : {1e-160, 1e-100, 1e100, 1e250}) {
    SCOPED_TRACE(scale);
    Points points = given;
    for (auto& p : points) p.x *= scale, p.y *= scale;
    const auto got = spatial::fit_variogram(points);
    ASSERT_EQ(got.bins.size(), want.bins.size());
    for (std::size_t k = 0; k < want.bins.size(); ++k) {
      EXPECT_EQ(got.bins[k].pairs, want.bins[k].pairs) << k;
      EXPECT_PRED2(near, got.bins[k].distance / scale, want.bins[k].distance) << k;
      EXPECT_PRED2(near, got.bins[k].gamma, want.bins[k].gamma) << k;
    }
    EXPECT_EQ(got.best.kind, want.best.kind);
    EXPECT_PRED2(fitted_near, got.best.range / scale, want.best.range);
    EXPECT_NEAR(got.best.nugget, want.best.nugget, 1e-6 * want.best.sill());
    EXPECT_PRED2(fitted_near, got.best.partial_sill, want.best.partial_sill);
  }
}

// Points so far apart that their squared distances overflow: every pair
// falls in a bin that exists (or none), and the fit is made (the bin of a
// distance beyond an int's range once came out of the table).
TEST(Variogram, DistancesThatOverflowStayInTheBins) {
  const Points far_apart{
      {-1e300, -1e300, 1}, {1e300, 1e300, 2}, {0, 0, 3}, {1e300, -1e300, 4}, {-1e300, 1e300, 5}};
  const Points spread{{0, 0, 1}, {1e200, 0, 2}, {0, 1e200, 3}, {1, 1, 4}, {2, 1, 5}};
  for (const Points& points : {far_apart, spread}) {
    for (const auto& bin : spatial::empirical_variogram(points, {0.0, 15})) {
      EXPECT_GT(bin.pairs, 0);
    }
    (void)spatial::fit_variogram(points);
  }
}

// Bins that lie on a model are fitted back to its parameters, and the
// model's own kind fits best.
TEST(Variogram, FitRecoversTheModelOfExactBins) {
  const VariogramModel truths[] = {{VariogramKind::spherical, 0.1, 0.9, 600.0},
                                   {VariogramKind::exponential, 0.3, 1.2, 200.0},
                                   {VariogramKind::gaussian, 0.05, 2.0, 300.0},
                                   {VariogramKind::spherical, 0.0, 1.0, 400.0}};
  for (const auto& truth : truths) {
    std::vector<VariogramBin> bins;
    for (int k = 0; k < 15; ++k) {
      const double h = 35.0 + 70.0 * k;
      bins.push_back({h, truth.at(h), static_cast<std::size_t>(100 + 20 * k)});
    }
    const auto fit = spatial::fit_variogram(bins, 1050.0);
    EXPECT_EQ(fit.best.kind, truth.kind) << kind_name(truth.kind);
    EXPECT_NEAR(fit.best.nugget, truth.nugget, 1e-4 * truth.sill());
    EXPECT_NEAR(fit.best.partial_sill, truth.partial_sill, 1e-4 * truth.sill());
    EXPECT_NEAR(fit.best.range, truth.range, 1e-4 * truth.range);
    EXPECT_EQ(fit.tried.size(), 3u);
  }
}

}  // namespace

// The weighted sum of squares of a spherical model of the given range, its
// nugget c0 and partial sill c1 the least-squares pair kept non-negative,
// with the weights N_h / h^2 of gstat's fit.method 7 (Pebesma 2004,
// Computers & Geosciences 30, 683-691). The sum is a convex quadratic in
// (c0, c1): its least over c0, c1 >= 0 is the free minimum where that lies
// in the quadrant, else the least of the edges' minima (c1 = 0: c0 the
// weighted mean of gamma; c0 = 0: c1 = sum w f gamma / sum w f^2, or 0).
double spherical_sse(const std::vector<VariogramBin>& bins, double range) {
  std::vector<double> w, f, g;
  for (const auto& b : bins) {
    const double t = std::min(b.distance / range, 1.0);
    w.push_back(static_cast<double>(b.pairs) / (b.distance * b.distance));
    f.push_back(1.5 * t - 0.5 * t * t * t);
    g.push_back(b.gamma);
  }
  auto sse = [&](double c0, double c1) {
    double s = 0;
    for (std::size_t j = 0; j < w.size(); ++j) s += w[j] * std::pow(g[j] - c0 - c1 * f[j], 2);
    return s;
  };
  double sw = 0, sf = 0, sff = 0, sg = 0, sfg = 0;
  for (std::size_t j = 0; j < w.size(); ++j) {
    sw += w[j], sf += w[j] * f[j], sff += w[j] * f[j] * f[j];
    sg += w[j] * g[j], sfg += w[j] * f[j] * g[j];
  }
  const double det = sw * sff - sf * sf;
  const double c0 = (sff * sg - sf * sfg) / det, c1 = (sw * sfg - sf * sg) / det;
  if (det > 0 && c0 >= 0 && c1 >= 0) return sse(c0, c1);
  return std::min(sse(sg / sw, 0), sse(0, std::max(0.0, sfg / sff)));
}

// The range of the least sum of squares over the fit's search interval,
// from the second lag to five cutoffs, on 20,001 ranges evenly spaced in
// log range (steps of 1.4e-4 relative on the bins below).
std::pair<double, double> scanned_best(const std::vector<VariogramBin>& bins, double cutoff) {
  const double lo = std::log(bins[1].distance), hi = std::log(5 * cutoff);
  std::pair<double, double> best{0, std::numeric_limits<double>::infinity()};
  for (int k = 0; k <= 20000; ++k) {
    const double range = std::exp(lo + (hi - lo) * k / 20000);
    const double sse = spherical_sse(bins, range);
    if (sse < best.second) best = {range, sse};
  }
  return best;
}

// The search for the range finds the least sum of squares where its grid of
// ranges and the bracket around the grid's best point are put to the test:
// bins of two structures, a rise to a plateau of 2 from 300 to 500 m and a
// rise to 4 at 700, whose sum of squares has a narrow basin at a range of
// 330 (the least) and a broad one near 925 that a grid too coarse to see
// the first falls into; bins of a model whose range, 1500, lies beyond the
// cutoff of 700; and of one whose range, 210, lies just past the second lag,
// the search's lowest range. The fitted range is the scanned one within two
// of its steps (3e-4), and its sum of squares no more than the scan's.
TEST(Variogram, RangeSearchFindsTheLeastSumOfSquares) {
  auto exact = [](double range) {
    const VariogramModel truth{VariogramKind::spherical, 0.5, 2.0, range};
    std::vector<VariogramBin> bins;
    for (int k = 1; k <= 7; ++k) bins.push_back({100.0 * k, truth.at(100.0 * k), 100});
    return bins;
  };
  std::vector<VariogramBin> two_structures;
  const double plateau[] = {1, 2, 2, 2, 2, 3, 4};
  for (int k = 1; k <= 7; ++k) two_structures.push_back({100.0 * k, plateau[k - 1], 100});
  const struct {
    const char* name;
    std::vector<VariogramBin> bins;
  } cases[] = {{"two structures", two_structures},
               {"range beyond the cutoff", exact(1500)},
               {"range just past the second lag", exact(210)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [range, sse] = scanned_best(c.bins, 700);
    const auto [model, fitted_sse] =
        spatial::fit_variogram_model(VariogramKind::spherical, c.bins, 700);
    EXPECT_NEAR(model.range, range, 3e-4 * range);
    EXPECT_LE(fitted_sse, sse * (1 + 1e-9));
  }
}
