#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "spatial/cross_validation.h"
#include "spatial/grid.h"
#include "spatial/methods.h"

namespace {

using spatial::GridderSettings;
using spatial::make_gridder;
using spatial::Method;
using spatial::method_info;
using spatial::Points;
using spatial::VariogramKind;
using spatial::VariogramModel;

// Scattered points over 100 x 100 with the box's corners among them, z of a
// given field.
template <class Field>
Points scattered(std::size_t n, Field field, unsigned seed = 7) {
  std::mt19937 random(seed);
  auto uniform = [&] { return 100.0 * static_cast<double>(random()) / 4294967296.0; };
  Points points{{0, 0, field(0.0, 0.0)}, {100, 100, field(100.0, 100.0)}};
  while (points.size() < n) {
    const double x = uniform(), y = uniform();
    points.push_back({x, y, field(x, y)});
  }
  return points;
}

double smooth(double x, double y) {
  return 10.0 + std::sin(x / 17.0) * std::cos(y / 23.0) + 0.01 * x;
}

GridderSettings settings_for_tests() {
  GridderSettings s;
  s.kriging.variogram = VariogramModel{VariogramKind::spherical, 0.0, 1.0, 60.0};
  s.trend_surface.order = 2;
  s.double_fourier.harmonics = 2;
  return s;
}

// The methods that pass through the data: nearest neighbour, inverse
// distance, the triangulation, kriging without and with a nugget (whose
// covariance at zero distance holds the nugget).
TEST(Gridders, ExactAtTheDataPoints) {
  const Points points = scattered(80, smooth);
  struct Case {
    Method method;
    double nugget;
  };
  const Case cases[] = {{Method::nearest, 0},
                        {Method::inverse_distance, 0},
                        {Method::triangulation, 0},
                        {Method::kriging, 0},
                        {Method::kriging, 0.3}};
  for (const auto& c : cases) {
    GridderSettings s = settings_for_tests();
    s.kriging.variogram.nugget = c.nugget;
    const auto gridder = make_gridder(c.method, points, s);
    for (const auto& p : points) {
      const auto got = gridder->predict(p.x, p.y);
      EXPECT_NEAR(got.z, p.z, 1e-9) << method_info(c.method).name << " nugget " << c.nugget;
      if (c.method == Method::kriging && c.nugget == 0) {
        EXPECT_NEAR(got.variance, 0.0, 1e-8);
      }
    }
  }
}

// A plane is reproduced between the points by the triangulation and by
// trend surfaces of every order.
TEST(Gridders, PlaneReproduced) {
  auto plane = [](double x, double y) { return 3.0 + 0.2 * x - 0.7 * y; };
  const Points points = scattered(50, plane);
  const std::pair<Method, int> cases[] = {{Method::triangulation, 0},
                                          {Method::trend_surface, 1},
                                          {Method::trend_surface, 2},
                                          {Method::trend_surface, 3}};
  for (const auto& [method, order] : cases) {
    GridderSettings s = settings_for_tests();
    s.trend_surface.order = order;
    const auto gridder = make_gridder(method, points, s);
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 9; ++j) {
        const double x = 5 + 9.5 * i, y = 5 + 11.5 * j;
        const auto got = gridder->predict(x, y).z;
        // The corners (0, 0) and (100, 100) and the scatter leave the
        // north-west and south-east corners outside the hull at most.
        if (method == Method::triangulation && std::isnan(got)) continue;
        EXPECT_NEAR(got, plane(x, y), 1e-9)
            << method_info(method).name << order << " at " << x << "," << y;
      }
  }
}

// Between two points, power 2: at a quarter of the way the weights are
// 1/0.25 and 1/2.25 of the squared distances, 9:1, so z = (9 * 1 + 3) / 10;
// a search radius leaves out the farther point, or both.
TEST(Gridders, InverseDistanceBetweenTwoPoints) {
  const Points points{{0, 0, 1}, {2, 0, 3}};
  struct Case {
    double x, radius, expected;
  };
  const Case cases[] = {{0.5, 10.0, 1.2}, {1.0, 10.0, 2.0}, {0.5, 1.0, 1.0}, {-5.0, 1.0, NAN}};
  for (const auto& c : cases) {
    GridderSettings s = settings_for_tests();
    s.inverse_distance.search_radius = c.radius;
    const double got = make_gridder(Method::inverse_distance, points, s)->predict(c.x, 0.0).z;
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(got));
    else
      EXPECT_NEAR(got, c.expected, 1e-12) << c.x << " radius " << c.radius;
  }
}

// Points on one place with different values: a place on them takes their
// mean, and so does a grid node there; leaving one out leaves the mean of
// the rest. Elsewhere each point weighs as itself: at (5, 5) all six are
// 50 squared units away, so their weights are equal and z is the mean of
// the six values, (1 + 2 + 6 - 2 + 12 + 20) / 6 = 6.5.
TEST(Gridders, InverseDistanceOnCoincidentPoints) {
  const Points points{{0, 0, 1}, {0, 0, 2}, {0, 0, 6}, {10, 10, -2}, {10, 10, 12}, {10, 0, 20}};
  const GridderSettings s = settings_for_tests();
  const auto gridder = make_gridder(Method::inverse_distance, points, s);
  const spatial::Grid grid = spatial::make_grid(Method::inverse_distance, points, 5.0, s);
  ASSERT_EQ(grid.nx, 3);
  ASSERT_EQ(grid.ny, 3);
  const struct {
    double x, y;
    int column, row;
    double expected;
  } places[] = {{0, 0, 0, 0, 3.0}, {10, 10, 2, 2, 5.0}, {10, 0, 2, 0, 20.0}, {5, 5, 1, 1, 6.5}};
  for (const auto& p : places) {
    EXPECT_NEAR(gridder->predict(p.x, p.y).z, p.expected, 1e-12) << p.x << "," << p.y;
    EXPECT_NEAR(grid.at(p.column, p.row), p.expected, 1e-12) << p.x << "," << p.y;
  }
  const std::pair<std::size_t, double> left_out[] = {{2, 1.5}, {0, 4.0}, {4, -2.0}};
  for (const auto& [i, expected] : left_out)
    EXPECT_NEAR(gridder->predict_left_out(i).z, expected, 1e-12) << "point " << i;
}

// A trend surface with exactly as many points as terms is determined by
// them and passes through them: the plane through three points, the
// quadratic through six, the cubic through ten (z from a surface of that
// order, so it is also the surface between the points). Fewer points than
// terms lower the order until there are enough: five points of a plane
// asked for order 2 give that plane, and two points asked for order 1 the
// constant of their mean. The ridge that keeps the normal equations
// solvable (1e-12 of their mean diagonal) moves the values by some 5e-11
// here; the bound of 1e-8 leaves room for other machines' rounding.
TEST(Gridders, TrendSurfaceWithAsManyPointsAsTerms) {
  auto plane = [](double x, double y) { return 1.0 + 0.3 * x - 0.3 * y; };
  auto quadratic = [](double x, double y) {
    return 2.0 + x - y + 0.05 * x * x - 0.025 * x * y + 0.01 * y * y;
  };
  auto cubic = [quadratic](double x, double y) {
    return quadratic(x, y) + 0.001 * x * x * x - 0.002 * x * y * y + 0.0005 * y * y * y;
  };
  auto on = [](const std::vector<std::pair<double, double>>& places, auto field) {
    Points points;
    for (const auto& [x, y] : places) points.push_back({x, y, field(x, y)});
    return points;
  };
  const std::vector<std::pair<double, double>> six = {{0, 0},   {10, 0}, {0, 10},
                                                      {10, 10}, {5, 2},  {3, 7}};
  std::vector<std::pair<double, double>> ten = six;
  for (const auto& place : {std::pair{7.0, 4.0}, {1.0, 4.0}, {8.0, 8.0}, {4.0, 9.0}})
    ten.push_back(place);
  const struct {
    const char* name;
    Points points;
    int order;
    std::function<double(double, double)> surface;
  } cases[] = {
      {"plane, 3 points", on({{0, 0}, {10, 0}, {0, 10}}, plane), 1, plane},
      {"quadratic, 6 points", on(six, quadratic), 2, quadratic},
      {"cubic, 10 points", on(ten, cubic), 3, cubic},
      {"order 2 asked of 5 points of a plane",
       on({{0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, 2}}, plane), 2, plane},
      {"order 1 asked of 2 points", {{0, 0, 1}, {10, 4, 5}}, 1, [](double, double) { return 3.0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GridderSettings s = settings_for_tests();
    s.trend_surface.order = c.order;
    const auto gridder = make_gridder(Method::trend_surface, c.points, s);
    for (const auto& p : c.points)
      EXPECT_NEAR(gridder->predict(p.x, p.y).z, c.surface(p.x, p.y), 1e-8);
    for (const auto& [x, y] : {std::pair{5.0, 5.0}, {2.5, 8.0}, {9.0, 1.0}})
      EXPECT_NEAR(gridder->predict(x, y).z, c.surface(x, y), 1e-8) << x << "," << y;
  }
}

// The weights of ordinary kriging sum to one: a constant field is predicted
// exactly anywhere, whatever the model; the variance is never negative and
// grows away from the data.
TEST(Gridders, KrigingWeightsSumToOne) {
  const Points points = scattered(40, [](double, double) { return 4.25; });
  const VariogramModel models[] = {{VariogramKind::spherical, 0.0, 1.0, 30.0},
                                   {VariogramKind::exponential, 0.4, 1.0, 10.0},
                                   {VariogramKind::gaussian, 0.01, 5.0, 25.0}};
  for (const auto& m : models) {
    GridderSettings s = settings_for_tests();
    s.kriging.variogram = m;
    s.kriging.neighbours = 12;
    const auto gridder = make_gridder(Method::kriging, points, s);
    double previous = -1;
    for (double x : {50.3, 80.0, 130.0, 400.0}) {
      const auto got = gridder->predict(x, 50.1);
      EXPECT_NEAR(got.z, 4.25, 1e-9) << kind_name(m.kind);
      EXPECT_GE(got.variance, 0.0);
      if (x > 100) {
        EXPECT_GE(got.variance, previous - 1e-12);
      }
      previous = got.variance;
    }
  }
}

TEST(Gridders, TriangulationGivesNoValueOutsideTheHull) {
  const Points points{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}};
  const auto gridder = make_gridder(Method::triangulation, points, settings_for_tests());
  EXPECT_NEAR(gridder->predict(2.0, 2.0).z, 1.0 + 0.1 * 2 + 0.2 * 2, 1e-12);
  EXPECT_NEAR(gridder->predict(5.0, 5.0).z, 2.5, 1e-12);  // on the hull's edge
  EXPECT_TRUE(std::isnan(gridder->predict(6.0, 6.0).z));
  EXPECT_TRUE(std::isnan(gridder->predict(-1.0, 2.0).z));
  const Points collinear{{0, 0, 1}, {1, 1, 2}, {2, 2, 3}};
  EXPECT_TRUE(std::isnan(
      make_gridder(Method::triangulation, collinear, settings_for_tests())->predict(1, 1).z));
}

// Each method's fast leave-one-out (a neighbour search that skips the
// point, the least-squares leverage, the vertex taken out of the
// triangulation) gives what a gridder trained without the point gives. The
// points tested lie inside the box, whose sides the Fourier series takes
// for its wavelengths.
TEST(Gridders, LeaveOneOutIsARefitWithoutThePoint) {
  Points points = scattered(120, smooth);
  points.push_back(points[10]);  // a coincident pair
  points.back().z += 0.5;
  GridderSettings s = settings_for_tests();
  s.kriging.variogram.nugget = 0.1;
  s.inverse_distance.neighbours = 10;
  s.kriging.neighbours = 15;
  for (const auto& info : spatial::methods()) {
    auto all = make_gridder(info.method, points, s);
    for (std::size_t i : {2u, 10u, 37u, 64u, 99u, 120u}) {
      Points others = points;
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
      const double refit =
          make_gridder(info.method, others, s)->predict(points[i].x, points[i].y).z;
      const double fast = all->predict_left_out(i).z;
      EXPECT_NEAR(fast, refit, 1e-6) << info.name << " point " << i;
    }
  }
}

// A field made of the series' own terms, its fundamental wavelengths the
// sides of the box, is reproduced between the points.
TEST(Gridders, FourierReproducesAFieldOfItsTerms) {
  auto field = [](double x, double y) {
    const double a = 2 * std::numbers::pi * x / 100, b = 2 * std::numbers::pi * y / 100;
    return 3.0 + std::cos(a) - 0.5 * std::sin(2 * b) + 0.25 * std::sin(a) * std::cos(2 * b);
  };
  const Points points = scattered(150, field);
  const auto gridder = make_gridder(Method::double_fourier, points, settings_for_tests());
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 6; ++j) {
      const double x = 3 + 13.0 * i, y = 1 + 17.0 * j;
      EXPECT_NEAR(gridder->predict(x, y).z, field(x, y), 1e-6);
    }
}

// The names scripts and the command line use, in the table's order, found
// back by name.
TEST(Gridders, MethodNames) {
  const char* names[] = {"nearest", "idw", "triangulation", "trend", "fourier", "kriging"};
  const auto table = spatial::methods();
  ASSERT_EQ(table.size(), std::size(names));
  for (std::size_t k = 0; k < table.size(); ++k) {
    EXPECT_EQ(table[k].name, names[k]);
    EXPECT_FALSE(table[k].title.empty());
    const auto* found = spatial::find_method(names[k]);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->method, table[k].method);
    EXPECT_EQ(&method_info(table[k].method), &table[k]);
  }
  EXPECT_EQ(spatial::find_method("Kriging"), nullptr);
  EXPECT_EQ(spatial::find_method(""), nullptr);
}

// The defaults drawn from the data: Fourier harmonics that keep ten points
// or more for each coefficient, blocks as wide as the practical range
// within a tenth and a quarter of the longer side, the inverse-distance
// search radius a third of the diagonal.
TEST(Gridders, DefaultSettingsFromTheData) {
  struct Case {
    std::size_t points;
    VariogramModel model;
    int harmonics;
    double block;
  };
  const Case cases[] = {
      {50, {VariogramKind::spherical, 0, 1, 20}, 1, 20},  // 9 coefficients: 90 points needed for 2
      {250, {VariogramKind::exponential, 0, 1, 4}, 2, 12},    // 25 x 10 points; 3 x 4 = 12
      {1000, {VariogramKind::gaussian, 0, 1, 1}, 4, 10},      // 81 x 10; a tenth of 100
      {20000, {VariogramKind::spherical, 0, 1, 900}, 6, 25},  // at most 6; a quarter of 100
  };
  for (const auto& c : cases) {
    const Points points = scattered(c.points, smooth);
    spatial::VariogramFit fit;
    fit.best = c.model;
    const auto s = spatial::default_settings(points, fit);
    const auto cv = spatial::default_cross_validation(points, fit);
    EXPECT_EQ(s.double_fourier.harmonics, c.harmonics) << c.points;
    EXPECT_NEAR(cv.block_size, c.block, 1e-12) << c.points;
    EXPECT_NEAR(s.inverse_distance.search_radius, std::hypot(100.0, 100.0) / 3.0, 1e-12);
    EXPECT_EQ(s.inverse_distance.power, 2.0);
    EXPECT_EQ(s.kriging.variogram.range, c.model.range);
  }
}

// Each method in any unit of length: the points, the places asked and the
// settings' lengths scaled by powers of ten from 1e-160 to 1e250 give the
// predictions and kriging variances of the points as given, within 1e-9
// (relative; the scaled coordinates are rounded once). Before the gridders
// worked in the points' frame, squared distances of 1e-316 lost their
// digits below the smallest normal double and inverse distance failed.
TEST(Gridders, TheSamePredictionsInAnyUnitOfLength) {
  const Points given = scattered(200, smooth);
  const GridderSettings base = settings_for_tests();
  std::vector<std::pair<double, double>> places;
  places.reserve(40);
  for (int i = 0; i < 40; ++i) places.emplace_back(2.5 * i + 1.0, 97.0 - 2.3 * i);
  auto near = [](double got, double want) {
    return std::fabs(got - want) <= 1e-9 * std::fabs(want) + 1e-12 ||
           (std::isnan(got) && std::isnan(want));
  };
  for (const double scale : {1e-160, 1e-100, 1e100, 1e250}) {
    Points points = given;
    for (auto& p : points) p.x *= scale, p.y *= scale;
    GridderSettings s = base;
    s.kriging.variogram.range *= scale;
    s.inverse_distance.search_radius = 40.0 * scale;
    GridderSettings unscaled = base;
    unscaled.inverse_distance.search_radius = 40.0;
    for (const auto& info : spatial::methods()) {
      SCOPED_TRACE(std::string(info.name) + " at a scale of " + std::to_string(std::log10(scale)));
      const auto want = make_gridder(info.method, given, unscaled);
      const auto got = make_gridder(info.method, points, s);
      for (const auto& [x, y] : places) {
        const auto a = got->predict(x * scale, y * scale), b = want->predict(x, y);
        EXPECT_PRED2(near, a.z, b.z) << x << " " << y;
        EXPECT_PRED2(near, a.variance, b.variance) << x << " " << y;
      }
      for (std::size_t i = 0; i < points.size(); i += 7) {
        const auto a = got->predict_left_out(i), b = want->predict_left_out(i);
        EXPECT_PRED2(near, a.z, b.z) << i;
      }
    }
  }
}

}  // namespace
