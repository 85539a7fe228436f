#include "spatial/cross_validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace {

using spatial::CrossValidationSettings;
using spatial::Folds;
using spatial::GridderSettings;
using spatial::Method;
using spatial::Points;

Points uniform_points(std::size_t n, unsigned seed = 3) {
  std::mt19937 random(seed);
  Points points;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = 1000.0 * static_cast<double>(random()) / 4294967296.0;
    const double y = 1000.0 * static_cast<double>(random()) / 4294967296.0;
    points.push_back({x, y, std::sin(x / 90.0) + std::cos(y / 70.0)});
  }
  return points;
}

// Blocks start at the south-west corner of the points' box.
std::pair<double, double> south_west(const Points& points) {
  double x0 = points[0].x, y0 = points[0].y;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
  }
  return {x0, y0};
}

// The gridders' settings of these tests, and square blocks of the side.
GridderSettings settings() {
  GridderSettings s;
  s.kriging.variogram = {spatial::VariogramKind::exponential, 0.05, 1.0, 100.0};
  return s;
}
CrossValidationSettings blocks(double side) {
  CrossValidationSettings cv;
  cv.block_size = side;
  return cv;
}

// A block's points share a fold, every fold has blocks, and the same seed
// deals the same folds.
TEST(CrossValidation, BlocksStayTogetherInTheirFolds) {
  const Points points = uniform_points(600);
  const auto s = blocks(150.0);
  const auto folds = spatial::block_folds(points, s);
  EXPECT_EQ(folds, spatial::block_folds(points, s));
  std::map<std::pair<int, int>, int> fold_of_block;
  std::set<int> used;
  const auto [x0, y0] = south_west(points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::pair<int, int> block{static_cast<int>((points[i].x - x0) / 150.0),
                                    static_cast<int>((points[i].y - y0) / 150.0)};
    const auto [it, fresh] = fold_of_block.try_emplace(block, folds[i]);
    EXPECT_EQ(it->second, folds[i]) << "point " << i;
    used.insert(folds[i]);
  }
  EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4}));
}

// The block of each point, as the folds are dealt: whole block widths from
// the south-west corner of the points' box.
std::pair<int, int> block_of(const spatial::Point& p, std::pair<double, double> corner,
                             double side) {
  return {static_cast<int>(std::floor((p.x - corner.first) / side)),
          static_cast<int>(std::floor((p.y - corner.second) / side))};
}

// Never fewer than two folds: a fold count of 1, 0 or below deals two, so
// that every point is predicted from the other fold; more are dealt as
// asked. Every point lies in exactly one fold.
TEST(CrossValidation, TwoFoldsAtLeast) {
  const Points points = uniform_points(400);
  const std::pair<int, int> cases[] = {{-3, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 3}, {7, 7}};
  for (const auto& [asked, dealt] : cases) {
    auto cv = blocks(100.0);
    cv.folds = asked;
    const auto folds = spatial::block_folds(points, cv);
    ASSERT_EQ(folds.size(), points.size());
    std::set<int> used(folds.begin(), folds.end());
    std::set<int> expected;
    for (int f = 0; f < dealt; ++f) expected.insert(f);
    EXPECT_EQ(used, expected) << asked << " folds asked";
    const auto r = spatial::cross_validate(Method::nearest, points, Folds::blocks, settings(), cv);
    EXPECT_EQ(r.predicted, points.size()) << asked << " folds asked";
  }
}

// A block size of 0 takes the default side, a sixth of the longer side of
// the points' box, or 1 where the box has no side at all (so that the
// blocks exist); the default cross-validation of such points takes the same
// 1 where the fitted range gives nothing.
TEST(CrossValidation, DefaultBlockSide) {
  Points square = uniform_points(500), wide, vertical, one_place;
  square.push_back({0, 0, 0});
  square.push_back({1000, 1000, 0});
  for (int i = 0; i < 60; ++i) {
    wide.push_back({17.0 * i, 1.5 * (i % 7), static_cast<double>(i % 5)});
    vertical.push_back({3.0, 4.0 * i, static_cast<double>(i % 3)});
    one_place.push_back({2.0, 2.0, static_cast<double>(i)});
  }
  const struct {
    const char* name;
    Points points;
    double side;
  } cases[] = {{"square", square, 1000.0 / 6},
               {"wide", wide, 17.0 * 59 / 6},
               {"vertical", vertical, 4.0 * 59 / 6},
               {"one place", one_place, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(spatial::default_block_size(c.points), c.side, 1e-12 * c.side);
    EXPECT_EQ(spatial::block_folds(c.points, blocks(0.0)),
              spatial::block_folds(c.points, blocks(c.side)));
  }
  spatial::VariogramFit fit;
  fit.best = {spatial::VariogramKind::spherical, 0.0, 1.0, 50.0};
  EXPECT_EQ(spatial::default_cross_validation(one_place, fit).block_size, 1.0);
}

// The blocks are dealt to the folds after a shuffle by the seed: the same
// deal for the same seed, another for another seed, each fold a share of
// the blocks that differs from the others' by one at most. A uniform shuffle
// (Knuth 1997, The Art of Computer Programming 2, 3rd ed., algorithm 3.4.2P:
// each order of the blocks equally likely) puts each of four blocks in each
// of four folds with chance 1/4: over 400 seeds a binomial count of mean
// 100 and standard deviation 8.7, so within 60 to 140 (4.6 deviations); a
// deal without the shuffle, or one that never leaves a block in its place,
// is far outside. The seeds' draws are the standard's mt19937, the same on
// every machine.
TEST(CrossValidation, TheDealIsASeededShuffle) {
  const Points points = uniform_points(600);
  auto cv = blocks(150.0);
  const auto folds = spatial::block_folds(points, cv);
  EXPECT_EQ(folds, spatial::block_folds(points, cv));
  std::map<int, std::set<std::pair<int, int>>> blocks_of_fold;
  for (std::size_t i = 0; i < points.size(); ++i)
    blocks_of_fold[folds[i]].insert(block_of(points[i], south_west(points), 150.0));
  ASSERT_EQ(blocks_of_fold.size(), 5u);
  std::size_t fewest = points.size(), most = 0;
  for (const auto& [fold, held] : blocks_of_fold) {
    fewest = std::min(fewest, held.size());
    most = std::max(most, held.size());
  }
  EXPECT_LE(most - fewest, 1u);
  cv.seed += 1;
  EXPECT_NE(folds, spatial::block_folds(points, cv));

  // Four blocks in a row, two points each.
  Points row;
  for (int b = 0; b < 4; ++b)
    for (double dy : {0.25, 0.75}) row.push_back({b + 0.5, dy, 0.0});
  CrossValidationSettings four = blocks(1.0);
  four.folds = 4;
  int count[4][4] = {};
  for (unsigned seed = 0; seed < 400; ++seed) {
    four.seed = seed;
    const auto dealt = spatial::block_folds(row, four);
    for (std::size_t b = 0; b < 4; ++b) {
      ASSERT_EQ(dealt[2 * b], dealt[2 * b + 1]);
      ++count[b][dealt[2 * b]];
    }
  }
  for (int b = 0; b < 4; ++b)
    for (int f = 0; f < 4; ++f) {
      EXPECT_GE(count[b][f], 60) << "block " << b << " fold " << f;
      EXPECT_LE(count[b][f], 140) << "block " << b << " fold " << f;
    }
}

// No point is predicted from its own block: with each point's index for z,
// the nearest neighbour's prediction names the point it came from.
TEST(CrossValidation, NoPointPredictedFromItsOwnBlock) {
  Points points = uniform_points(500);
  for (std::size_t i = 0; i < points.size(); ++i) points[i].z = static_cast<double>(i);
  for (double side : {100.0, 250.0}) {
    const auto s = blocks(side);
    const auto folds = spatial::block_folds(points, s);
    const auto predicted = spatial::cross_validation_predictions(Method::nearest, points,
                                                                 Folds::blocks, settings(), s);
    for (std::size_t i = 0; i < points.size(); ++i) {
      ASSERT_FALSE(std::isnan(predicted[i].z));
      const auto source = static_cast<std::size_t>(predicted[i].z);
      EXPECT_NE(folds[source], folds[i]);
      const auto [x0, y0] = south_west(points);
      EXPECT_FALSE(
          std::floor((points[source].x - x0) / side) == std::floor((points[i].x - x0) / side) &&
          std::floor((points[source].y - y0) / side) == std::floor((points[i].y - y0) / side));
    }
  }
}

// Leave-one-out of the nearest neighbour on four points of a line, worked
// by hand: errors +1, -1, -2, +4.
TEST(CrossValidation, LeaveOneOutTalliesWorkedByHand) {
  const Points points{{0, 0, 1}, {1, 0, 2}, {3, 0, 4}, {6, 0, 0}};
  const auto r =
      spatial::cross_validate(Method::nearest, points, Folds::loo, settings(), blocks(1.0));
  EXPECT_DOUBLE_EQ(r.rmse, std::sqrt(22.0 / 4.0));
  EXPECT_DOUBLE_EQ(r.mean_error, 0.5);
  EXPECT_EQ(r.predicted, 4u);
  EXPECT_EQ(r.failed, 0u);
  EXPECT_FALSE(r.msse.has_value());
}

// The mean squared standardised error of kriging, the mean of error^2 over
// the kriging variance, on three points of a line left out in turn. Each is
// kriged from the other two, worked by hand from the ordinary kriging system
// in the semivariogram's form (Journel and Huijbregts 1978, Mining
// Geostatistics, pp. 304-307): with a = gamma(p - x0), b = gamma(q - x0) and
// g = gamma(p - q), the weights are w_p = (1 - (a - b) / g) / 2 and w_q =
// (1 + (a - b) / g) / 2, the multiplier mu = a - w_q g, and the variance
// w_p a + w_q b + mu. The nugget counts in gamma off zero distance only.
// Without a nugget the errors are 2.795, -2.675 and 1.426 over variances
// 1.800, 1.354 and 3.370: 3.410; with a nugget of 0.5, 2.318.
TEST(CrossValidation, StandardisedErrorOfKrigingByHand) {
  const Points points{{0, 0, 1}, {1, 0, 4}, {3, 0, 2}};
  const spatial::VariogramModel models[] = {{spatial::VariogramKind::spherical, 0.0, 2.5, 4.0},
                                            {spatial::VariogramKind::spherical, 0.5, 2.0, 4.0}};
  for (const auto& model : models) {
    SCOPED_TRACE(model.nugget);
    auto gamma = [&](double h) {
      const double t = std::min(h / model.range, 1.0);
      return h == 0 ? 0.0 : model.nugget + model.partial_sill * (1.5 * t - 0.5 * t * t * t);
    };
    double sum2 = 0, standardised = 0;
    for (std::size_t out = 0; out < 3; ++out) {
      const auto& p = points[(out + 1) % 3];
      const auto& q = points[(out + 2) % 3];
      const double x0 = points[out].x;
      const double a = gamma(std::fabs(p.x - x0)), b = gamma(std::fabs(q.x - x0));
      const double g = gamma(std::fabs(p.x - q.x));
      const double wp = (1 - (a - b) / g) / 2, wq = (1 + (a - b) / g) / 2;
      const double variance = wp * a + wq * b + (a - wq * g);
      const double error = wp * p.z + wq * q.z - points[out].z;
      sum2 += error * error;
      standardised += error * error / variance;
    }
    GridderSettings s;
    s.kriging.variogram = model;
    const auto r = spatial::cross_validate(Method::kriging, points, Folds::loo, s);
    ASSERT_TRUE(r.msse.has_value());
    EXPECT_NEAR(*r.msse, standardised / 3, 1e-8 * standardised);
    EXPECT_NEAR(r.rmse, std::sqrt(sum2 / 3), 1e-8 * std::sqrt(sum2));
  }
}

// The triangulation cannot predict a corner of the hull from the others:
// counted as failed, not as an error.
TEST(CrossValidation, FailuresCountedApart) {
  const Points points{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {10, 10, 4}, {5, 5, 2.5}};
  const auto r =
      spatial::cross_validate(Method::triangulation, points, Folds::loo, settings(), blocks(1.0));
  EXPECT_EQ(r.failed, 4u);
  EXPECT_EQ(r.predicted, 1u);
  EXPECT_NEAR(r.rmse, 0.0, 1e-12);
}

// The whole table: one row per method in order, every point either
// predicted or failed, the standardised error for kriging alone.
TEST(CrossValidation, TableOfAllMethods) {
  const Points points = uniform_points(400);
  for (auto folds : {Folds::blocks, Folds::loo}) {
    const auto table = spatial::cross_validate(points, folds, settings(), blocks(200.0));
    ASSERT_EQ(table.size(), spatial::methods().size());
    for (std::size_t k = 0; k < table.size(); ++k) {
      const auto& r = table[k];
      EXPECT_EQ(r.method, spatial::methods()[k].method);
      EXPECT_EQ(r.predicted + r.failed, points.size());
      EXPECT_EQ(r.msse.has_value(), r.method == Method::kriging);
      EXPECT_TRUE(std::isfinite(r.rmse));
      EXPECT_LT(r.rmse, 2.0);
    }
  }
}

// Degenerate data: no point, one, two, all at one place, all on a line.
// Every method and both kinds of folds account for every point, without
// a crash, whatever the fitted variogram comes to.
TEST(CrossValidation, DegenerateDataAccountedFor) {
  const Points cases[] = {{},
                          {{5, 5, 1}},
                          {{0, 0, 1}, {10, 0, 2}},
                          {{3, 3, 1}, {3, 3, 2}, {3, 3, 4}},
                          {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 6}}};
  for (const auto& points : cases) {
    const auto fit = spatial::fit_variogram(points);
    const auto s = spatial::default_settings(points, fit);
    const auto cv = spatial::default_cross_validation(points, fit);
    for (auto folds : {Folds::blocks, Folds::loo}) {
      for (const auto& r : spatial::cross_validate(points, folds, s, cv)) {
        EXPECT_EQ(r.predicted + r.failed, points.size()) << spatial::method_info(r.method).name;
        if (r.predicted > 0) {
          EXPECT_TRUE(std::isfinite(r.rmse)) << spatial::method_info(r.method).name;
        }
      }
    }
  }
}

}  // namespace
