#include "well/maturity/easy_ro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "well/maturity/fast_exp.h"
#include "well/maturity/horizon_maturity.h"

namespace well {
namespace {

// The heating and cooling history of the worked example of Sweeney and
// Burnham (1990, AAPG Bulletin 74(10), 1559-1570, figure 8), in Myr since
// deposition: 20 to 60 C over 20 Myr, 1 C/Myr to 140 C, cooling to 60 C by
// 140 Myr, held to 160 Myr, then 1.5 C/Myr to 180 C at 240 Myr.
struct ExamplePoint {
  double elapsed_myr;
  double temperature_c;
};
constexpr ExamplePoint figure_8[] = {{0, 20},   {20, 60},   {40, 80},   {60, 100},
                                     {80, 120}, {100, 140}, {120, 100}, {140, 60},
                                     {160, 60}, {220, 150}, {240, 180}};
constexpr double example_span_myr = 240.0;

struct PrintedRo {
  double elapsed_myr;
  double ro_pct;
};
// The %Ro printed on the figure.
constexpr PrintedRo printed[] = {{20, 0.35},  {40, 0.46},  {60, 0.61},  {80, 0.74},
                                 {100, 0.94}, {120, 0.98}, {220, 1.11}, {240, 1.64}};

TEST(EasyRo, ReproducesThePublishedWorkedExample) {
  std::vector<PathPoint> path;
  for (const ExamplePoint& p : figure_8) {
    path.push_back({example_span_myr - p.elapsed_myr, p.temperature_c});
  }
  const HorizonMaturity maturity = horizon_maturity(path, ro_laws()[0].law);
  for (const PrintedRo& expected : printed) {
    std::size_t k = 0;
    while (figure_8[k].elapsed_myr != expected.elapsed_myr) ++k;
    EXPECT_NEAR(maturity.points[k].ro_easy_pct, expected.ro_pct, 0.01)
        << "at " << expected.elapsed_myr << " Myr";
  }
}

// The reacted fraction by each of its ways (the short series, the longer
// one, the exp, spent reactions) against expm1, on states whose exposures
// fall along the reactions as a path leaves them: s_i = s_0 q^i.
TEST(EasyRo, ReflectanceOfAStateAgreesWithExpm1AcrossItsRanges) {
  for (const double fall : {0.02, 0.08, 0.3}) {
    for (int step = 0; step <= 70; ++step) {
      const double first = 1e-12 * std::pow(1.7, step);  // to 1.4e4
      EasyRoState state;
      double reacted = 0.0;
      for (std::size_t i = 0; i < EasyRoKinetics::reaction_count; ++i) {
        state.exposure[i] = first * std::pow(fall, static_cast<double>(i));
        reacted -= easy_ro_kinetics.factors[i] * std::expm1(-state.exposure[i]);
      }
      const double expected =
          std::exp(easy_ro_kinetics.ro_ln_intercept + easy_ro_kinetics.ro_ln_slope * reacted);
      EXPECT_NEAR(easy_ro_of(state), expected, 1e-14 * expected)
          << "first exposure " << first << ", fall " << fall;
    }
  }
}

// Along a path the reacted fractions and %Ro take the short exp, shorter
// series for small exposures, and leave out the reactions whose exposures
// are all below 1e-13: within 3.7 x (e + 2e-13) (the reacted fractions)
// and e (%Ro itself) relative of the state stepped point by point with the
// full exp, e the short exp's error, on heating, cooling, isothermal and
// overmature paths of 101 points, and on one of 2001 whose exposures pass
// every range of every reaction slowly.
TEST(EasyRo, PathAgreesWithTheStateSteppedPointByPoint) {
  struct Case {
    const char* name;
    double start_c;
    double rate_c_per_myr;  // about which the temperature swings
    double swing_c;
    double step_myr;
    int steps = 100;
  };
  const Case cases[] = {
      {"heating", 20.0, 1.5, 0.0, 2.0},     {"cooling", 190.0, -1.0, 0.0, 1.0},
      {"isothermal", 150.0, 0.0, 0.0, 1.0}, {"swinging", 60.0, 0.8, 25.0, 1.5},
      {"overmature", 150.0, 3.0, 0.0, 5.0}, {"fast", 30.0, 40.0, 0.0, 0.1},
      {"dense", 20.0, 0.9, 0.0, 0.1, 2000},
  };
  // Along a path the short exp's error e in each reaction's remaining
  // fraction and in %Ro, and below 1e-13 each from the series and the
  // reactions left out, 3.7 times F's error in %Ro.
  constexpr double bound =
      3.7 * (fast_exp_short_relative_error + 2e-13) + fast_exp_short_relative_error;
  for (const Case& c : cases) {
    std::vector<PathPoint> path;
    for (int k = 0; k <= c.steps; ++k) {
      const double elapsed = c.step_myr * k;
      path.push_back({.time_ma = c.step_myr * c.steps - elapsed,
                      .temperature_c =
                          c.start_c + c.rate_c_per_myr * elapsed + c.swing_c * std::sin(0.3 * k)});
    }
    std::vector<double> ro(path.size());
    easy_ro_path(path, {}, ro, {});
    EasyRoState state;
    EasyRoPointTerms from;
    EasyRoPointTerms to;
    easy_ro_point_terms(path[0].temperature_c, from);
    EXPECT_NEAR(ro[0], easy_ro_of(state), bound * ro[0]) << c.name;
    for (std::size_t k = 1; k < path.size(); ++k) {
      easy_ro_point_terms(path[k].temperature_c, to);
      easy_ro_step(from, to, path[k - 1].time_ma - path[k].time_ma, state);
      EXPECT_NEAR(ro[k], easy_ro_of(state), bound * ro[k]) << c.name << " point " << k;
      from = to;
    }
  }
}

}  // namespace
}  // namespace well
