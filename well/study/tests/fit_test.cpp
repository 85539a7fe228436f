// Fits: the values used to make synthetic measurements are found again, of
// one parameter and of two; with noise of the measurements' own sigma the
// truth lies within the 68 % ranges about as often as it should; the range
// of one parameter is where the misfit rises by 0.5; a parameter the
// measurements do not feel gives a flat curve, or is not fixed, and a
// warning; fit.csv holds every model run, and the report its lines.
#include "well/study/fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "well/inference/random_stream.h"
#include "well/maturity/easy_ro_kinetics.h"
#include "well/model/calibration.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

using Kind = StudyParameter::Kind;

const StudyParameter gradient{Kind::gradient, 0};
const StudyParameter erosion1{Kind::erosion, 1};

// The well's text with the present-day %Ro and temperatures of a model run
// with the parameter at the value, at every horizon below the surface,
// added as measurements (each %Ro with ro_sigma as its SIGMA when given).
std::string with_synthetic_data(std::string_view text, const StudyParameter& parameter,
                                double value, bool ro, bool temperature,
                                std::string_view ro_sigma = {}) {
  const WellFile file = testing::parse_well(text);
  ModelOptions options;
  apply_value(parameter, value, options);
  std::string out(text);
  for (const HorizonPath& horizon : model_well(file, options).horizons) {
    if (horizon.present_depth_km <= 0.05) continue;
    const HorizonMaturity m = horizon_maturity(horizon.path, RoLaw::waples_1980);
    char line[128];
    if (ro) {
      std::snprintf(line, sizeof line, "ro %.6f %.9g %s\n", horizon.present_depth_km * 1000.0,
                    m.points.back().ro_easy_pct, std::string(ro_sigma).c_str());
      out += line;
    }
    if (temperature) {
      std::snprintf(line, sizeof line, "temperature %.6f %.9g\n", horizon.present_depth_km * 1000.0,
                    horizon.path.back().temperature_c);
      out += line;
    }
  }
  return out;
}

WellFile example_well() {
  std::ifstream in(WELL_STUDY_EXAMPLE_WELL);
  return testing::parse_well(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

std::vector<FitAxis> axes_of(const WellFile& file, const std::vector<StudyParameter>& parameters) {
  std::vector<FitAxis> axes;
  axes.reserve(parameters.size());
  for (const StudyParameter& p : parameters) axes.push_back({p, default_bounds(p, file)});
  return axes;
}

double best_value(const FitResult& fit, std::size_t i = 0) {
  return fit.best_model().values[i];
}

struct Recovery {
  const char* name;
  std::string_view well;
  StudyParameter parameter;
  double truth;
  bool ro, temperature;
  double tolerance;                // in the parameter's units
  std::string_view ro_sigma = {};  // the synthetic %Ro's SIGMA; the file's default when empty
};

TEST(Fit, FindsAgainTheValueThatMadeSyntheticData) {
  const std::vector<Recovery> cases = {
      {"gradient from %Ro", testing::gradient_well, gradient, 1.3, true, false, 0.002},
      {"gradient from temperatures", testing::gradient_well, gradient, 1.3, false, true, 0.002},
      {"gradient from both", testing::gradient_well, gradient, 0.75, true, true, 0.002},
      {"heat flow from %Ro", testing::heatflow_well, {Kind::heatflow, 0}, 0.8, true, false, 0.002},
      // The erosion moves today's %Ro by 2 % at most from 0 to 530 m, well
      // within the default 10 % error: the likelihood is flat there unless
      // the exact synthetic values say they are good to 1 %.
      {"erosion from %Ro", testing::gradient_well, erosion1, 450, true, false, 2.0, "0.01"},
  };
  for (const Recovery& c : cases) {
    const WellFile file = testing::parse_well(
        with_synthetic_data(c.well, c.parameter, c.truth, c.ro, c.temperature, c.ro_sigma));
    const std::vector<FitAxis> axes = axes_of(file, {c.parameter});
    const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, axes);
    EXPECT_NEAR(best_value(fit), c.truth, c.tolerance) << c.name;
    EXPECT_FALSE(fit.flat) << c.name;
    EXPECT_TRUE(fit_warnings(file, axes, fit).empty()) << c.name;
    // Measurements without noise: the truth within the range, which is
    // not the whole interval.
    const FitRange& range = fit.ranges.at(0);
    EXPECT_TRUE(range.fixed) << c.name;
    EXPECT_LT(range.low, c.truth) << c.name;
    EXPECT_GT(range.high, c.truth) << c.name;
    EXPECT_FALSE(range.low_at_bound && range.high_at_bound) << c.name;
  }
}

TEST(Fit, BoundsAreFactorsOrMultiplesOfTheFilesErosion) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const FitBounds factor = default_bounds(gradient, file);
  EXPECT_EQ(factor.low, 0.3);
  EXPECT_EQ(factor.high, 3.0);
  const FitBounds erosion = default_bounds(erosion1, file);
  EXPECT_EQ(erosion.low, 0.0);
  EXPECT_EQ(erosion.high, 1500.0);  // five times the 300 m of the file
  // A target's own interval over the default.
  const std::vector<FitTarget> targets = {{gradient, FitBounds{0.5, 2}}, {erosion1, std::nullopt}};
  const std::vector<FitAxis> axes = fit_axes(targets, file);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_EQ(axes[0].bounds.low, 0.5);
  EXPECT_EQ(axes[0].bounds.high, 2.0);
  EXPECT_EQ(axes[1].bounds.high, 1500.0);
}

TEST(Fit, AnErosionIsSearchedFromTheUnitsItRemovesEntirely) {
  // The example well's erosion (350 m) removes Scar-Silt (200 m) entirely:
  // the search starts there, and goes on to five times the file's, the
  // rest from Fell-Sand's upper part.
  const WellFile file = example_well();
  EXPECT_EQ(least_accepted(erosion1, file), 200.0);
  EXPECT_EQ(greatest_accepted(erosion1, file), std::numeric_limits<double>::infinity());
  const FitBounds bounds = default_bounds(erosion1, file);
  EXPECT_EQ(bounds.low, 200.0);
  EXPECT_EQ(bounds.high, 1750.0);
  const auto accepted = [](const WellFile& well, double thickness) {
    ModelOptions options;
    options.erosions = {{1, thickness}};
    return !check_options(well, options);
  };
  EXPECT_TRUE(accepted(file, bounds.low));
  EXPECT_FALSE(accepted(file, std::nextafter(bounds.low, 0.0)));
  // Every model of a fit within it, the scan's rounded values too.
  const std::vector<FitAxis> axes = axes_of(file, {erosion1});
  for (const FitModel& model : fit_well(file, {}, RoLaw::waples_1980, axes).tried)
    EXPECT_TRUE(accepted(file, model.values[0])) << model.values[0];
  // An erosion that removes every unit laid down before it takes its
  // file's thickness alone; the other parameters, what they mean.
  const WellFile bare = testing::parse_well(
      "regime 100 10 25\nunit A 100 90 1000 shale\nerosion 90 80 1000\nunit C 80 0 500 chalk\n");
  EXPECT_EQ(least_accepted(erosion1, bare), 1000.0);
  EXPECT_EQ(greatest_accepted(erosion1, bare), 1000.0);
  EXPECT_TRUE(accepted(bare, 1000));
  EXPECT_FALSE(accepted(bare, 1000 * (1 + 1e-8)));
  EXPECT_EQ(least_accepted(gradient, file), 0.0);
  EXPECT_EQ(least_accepted({Kind::surface, 0}, file), absolute_zero_c);
  EXPECT_EQ(greatest_accepted(gradient, file), std::numeric_limits<double>::infinity());
}

// The column found today is the well's whatever the erosion, so the misfit
// moves smoothly along it: sampled at 200 points from the least the well
// takes to the fit's default high end, no step between neighbours passes
// 5 % of the misfit's range over them (a smooth curve whose slope varies
// by a factor under 10 over the interval keeps each step below 10 / 199 of
// it). A unit that dropped out of today's column would move the horizons
// below it by its thickness and the misfit by more than the whole range.
TEST(Fit, TheMisfitAlongAnErosionHasNoStep) {
  const WellFile file = example_well();
  const FitBounds bounds = default_bounds(erosion1, file);
  constexpr int points = 200;
  std::vector<double> misfits;
  for (int i = 0; i < points; ++i) {
    ModelOptions options;
    options.erosions = {{1, std::lerp(bounds.low, bounds.high, i / (points - 1.0))}};
    misfits.push_back(misfit(file, options, RoLaw::waples_1980).combined);
  }
  const auto [least, most] = std::minmax_element(misfits.begin(), misfits.end());
  const double range = *most - *least;
  ASSERT_GT(range, 0.0);
  for (int i = 1; i < points; ++i)
    EXPECT_LT(std::abs(misfits[i] - misfits[i - 1]), 0.05 * range)
        << "between " << std::lerp(bounds.low, bounds.high, (i - 1) / (points - 1.0)) << " and "
        << std::lerp(bounds.low, bounds.high, i / (points - 1.0)) << " m";
}

TEST(Fit, OnTheExampleWellTheSearchFindsTheMinimumOfADenseScan) {
  // The example's own %Ro and temperatures: the misfit scanned every 0.005
  // of the factor, against the search's best.
  const WellFile file = example_well();
  const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, axes_of(file, {gradient}));
  double scan_best = 0, scan_misfit = 1e300;
  for (int k = 60; k <= 600; ++k) {
    ModelOptions options;
    options.gradient_factor = 0.005 * k;
    const double m = misfit(file, options, RoLaw::waples_1980).combined;
    if (m < scan_misfit) {
      scan_misfit = m;
      scan_best = options.gradient_factor;
    }
  }
  EXPECT_NEAR(best_value(fit), scan_best, 0.005);
  EXPECT_LE(fit.best_model().misfit.combined, scan_misfit);
}

TEST(Fit, TheRangeOfOneParameterIsWhereTheMisfitRisesByOneHalf) {
  // Both ends found by bisection on the model: the misfit there is the
  // best + 0.5 to the bisection's width, and below it within the range.
  const WellFile file = example_well();
  const std::vector<FitAxis> axes = axes_of(file, {gradient});
  const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, axes);
  const double best = fit.best_model().misfit.combined;
  const auto misfit_at = [&](double factor) {
    ModelOptions options;
    options.gradient_factor = factor;
    return misfit(file, options, RoLaw::waples_1980).combined;
  };
  const FitRange& range = fit.ranges.at(0);
  ASSERT_TRUE(range.fixed);
  ASSERT_FALSE(range.low_at_bound || range.high_at_bound);
  // The slope of the misfit at the ends is some 20 per unit of the factor:
  // a width of 3e-6 of the factor moves it by less than 1e-4.
  EXPECT_NEAR(misfit_at(range.low), best + 0.5, 1e-4);
  EXPECT_NEAR(misfit_at(range.high), best + 0.5, 1e-4);
  for (const double f : {0.25, 0.5, 0.75})
    EXPECT_LT(misfit_at(std::lerp(range.low, range.high, f)), best + 0.5) << f;
}

TEST(Fit, AParameterTheDataDoNotFeelGivesAFlatCurveOrIsNotFixedAndAWarning) {
  // Heat flow on a well whose regimes all give gradients: nothing changes.
  const WellFile file =
      testing::parse_well(with_synthetic_data(testing::gradient_well, gradient, 1.0, true, true));
  const StudyParameter heatflow{Kind::heatflow, 0};
  const std::vector<FitAxis> one = axes_of(file, {heatflow});
  const FitResult flat = fit_well(file, {}, RoLaw::waples_1980, one);
  EXPECT_TRUE(flat.flat);
  EXPECT_EQ(flat.flat_low, 0.3);
  EXPECT_EQ(flat.flat_high, 3.0);
  EXPECT_EQ(fit_warnings(file, one, flat),
            std::vector<std::string>{
                "warning: the misfit is flat: every heat-flow factor from 0.3 to 3 (of 0.3 to 3) "
                "fits within 0.001 of the best; the measured data do not fix it\n"});
  // Beside the gradient, the heat flow is not fixed and has no range; the
  // gradient is found.
  const std::vector<FitAxis> two = axes_of(file, {gradient, heatflow});
  const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, two);
  EXPECT_NEAR(best_value(fit, 0), 1.0, 1e-4);
  EXPECT_TRUE(fit.ranges[0].fixed);
  EXPECT_FALSE(fit.ranges[1].fixed);
  EXPECT_EQ(fit_warnings(file, two, fit),
            std::vector<std::string>{
                "warning: the data do not fix the heat-flow factor: the misfit is flat along it, "
                "or along a combination of it with the other parameters; it has no 68% range\n"});
}

// A well that was buried deeper before an uplift than it is today: today's
// temperatures give the gradient, the %Ro the maximum burial and so the
// eroded thickness (the thick Upper-Shale is never eroded through within
// the intervals below).
constexpr std::string_view uplift_well = R"(title Uplifted test well
units m
regime 150 15 30
unit Deep-Shale 150 120 800 shale
unit Sand 120 90 700 sandstone
unit Upper-Shale 90 60 2500 shale
erosion 60 40 1000
unit Cover 40 0 600 siltstone
)";

// The uplift well with %Ro every 250 m from 250 to 4500 m and temperatures
// every 500 m from 500 to 4500 m, each the model's at the truth (gradient
// factor, erosion) times exp(0.1 z) for %Ro and plus 5 z C for a
// temperature, z standard normal from the stream (none when noise is
// false).
WellFile synthetic_uplift(double factor, double erosion, inference::RandomStream* noise) {
  std::string text(uplift_well);
  for (int depth = 250; depth <= 4500; depth += 250) text += "ro " + std::to_string(depth) + " 1\n";
  for (int depth = 500; depth <= 4500; depth += 500)
    text += "temperature " + std::to_string(depth) + " 50\n";
  WellFile file = testing::parse_well(text);
  ModelOptions truth;
  truth.gradient_factor = factor;
  truth.erosions = {{1, erosion}};
  truth.probes = true;
  const std::vector<CalibrationRow> rows =
      calibration_rows(file, model_well(file, truth), RoLaw::waples_1980);
  const boost::math::normal standard;
  const auto z = [&] {
    return noise ? boost::math::quantile(standard, inference::open_unit(*noise)) : 0.0;
  };
  std::size_t ro = 0, temperature = 0;
  for (const CalibrationRow& row : rows) {
    if (row.kind == MeasurementKind::ro) {
      file.ro[ro].percent = row.modelled * std::exp(file.ro[ro].sigma * z());
      ++ro;
    } else if (row.kind == MeasurementKind::temperature) {
      file.temperatures[temperature].temperature_c =
          row.modelled + file.temperatures[temperature].sigma * z();
      ++temperature;
    }
  }
  return file;
}

const std::vector<FitAxis> uplift_axes = {{gradient, {0.5, 2.0}}, {erosion1, {0, 2400}}};

TEST(Fit, TwoParametersAreFoundAgainFromMeasurementsWithoutNoise) {
  for (const auto& [factor, erosion] : {std::pair{1.1, 1200.0}, {0.8, 400.0}, {1.4, 1800.0}}) {
    const WellFile file = synthetic_uplift(factor, erosion, nullptr);
    const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, uplift_axes);
    EXPECT_NEAR(best_value(fit, 0), factor, 1e-4) << factor << " " << erosion;
    EXPECT_NEAR(best_value(fit, 1), erosion, 0.5) << factor << " " << erosion;
    EXPECT_LT(fit.best_model().misfit.combined, 1e-6);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_TRUE(fit.ranges[i].fixed);
      EXPECT_LT(fit.ranges[i].low, best_value(fit, i));
      EXPECT_GT(fit.ranges[i].high, best_value(fit, i));
    }
    EXPECT_TRUE(fit_warnings(file, uplift_axes, fit).empty());
    EXPECT_NEAR(fit.correlation[1], fit.correlation[2], 1e-12);  // symmetric
    EXPECT_EQ(fit.correlation[0], 1.0);
  }
}

TEST(Fit, TheTruthLiesWithinTheRangesAsOftenAsA68PercentRangeHoldsIt) {
  // 50 synthetic wells, each with noise of the measurements' sigma: the
  // truth within each parameter's range in a binomial number of them, n =
  // 50, p = 0.6827: mean 34.1, standard deviation 3.3; within three
  // standard deviations, 25 to 43.
  constexpr int wells = 50;
  constexpr double factor = 1.1, erosion = 1200;
  int inside[2] = {0, 0};
  for (int w = 0; w < wells; ++w) {
    inference::RandomStream noise =
        inference::random_stream(20270105, static_cast<std::uint64_t>(w));
    const WellFile file = synthetic_uplift(factor, erosion, &noise);
    const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, uplift_axes);
    const double truth[2] = {factor, erosion};
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(fit.ranges[i].fixed) << w;
      if (fit.ranges[i].low <= truth[i] && truth[i] <= fit.ranges[i].high) ++inside[i];
    }
  }
  for (const int n : inside) {
    EXPECT_GE(n, 25);
    EXPECT_LE(n, 43);
  }
}

TEST(Fit, TheCurveHoldsEveryModelRunSortedByValueTheBestIncluded) {
  const WellFile file =
      testing::parse_well(with_synthetic_data(testing::gradient_well, gradient, 1.3, true, false));
  const std::vector<FitAxis> axes = axes_of(file, {gradient});
  const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, axes);
  std::istringstream csv(fit_csv(file, axes, fit));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "gradient,misfit,misfit_ro,misfit_temperature,misfit_bht\r");
  std::vector<double> values;
  bool best_seen = false;
  while (std::getline(csv, line)) {
    ASSERT_TRUE(line.ends_with(",,\r")) << line;  // no temperatures, no BHTs
    const auto comma = line.find(',');
    const double value = std::stod(line.substr(0, comma));
    const double misfit_value = std::stod(line.substr(comma + 1));
    const double ro_part = std::stod(line.substr(line.find(',', comma + 1) + 1));
    EXPECT_EQ(misfit_value, ro_part) << line;  // %Ro alone
    if (value == best_value(fit) && misfit_value == fit.best_model().misfit.combined)
      best_seen = true;
    values.push_back(value);
  }
  EXPECT_EQ(values.size(), fit.tried.size());
  EXPECT_GT(values.size(), static_cast<std::size_t>(fit_scan_points));
  EXPECT_TRUE(std::ranges::adjacent_find(values) == values.end());  // each value once
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_TRUE(best_seen);
  EXPECT_EQ(values.front(), 0.3);
  EXPECT_EQ(values.back(), 3.0);
}

// A result made by hand, to show the files' and the report's layout.
struct HandMade {
  WellFile file = testing::parse_well(std::string(testing::gradient_well) +
                                      "ro 2000 0.5\ntemperature 2000 80\n");
  std::vector<FitAxis> axes = {{gradient, {0.3, 3}}, {erosion1, {0, 1500}}};
  FitResult result;
  HandMade() {
    Misfit good;
    good.ro = 1.25;
    good.temperature = 2.875;
    good.combined = 4.125;
    Misfit none;
    none.combined = std::numeric_limits<double>::quiet_NaN();
    none.ro = none.combined;
    result.tried = {{{1.5, 700}, good}, {{0.3, 0}, none}, {{1.5, 0}, good}};
    result.best = 0;
    result.ranges = {FitRange{true, 1.25, 1.75, false, false},
                     FitRange{true, 0, 1210, true, false}};
    result.correlation = {1, -0.95, -0.95, 1};
  }
};

TEST(Fit, FitCsvHasARowPerModelSortedAndEmptyCellsWhereThereIsNoNumber) {
  const HandMade m;
  EXPECT_EQ(fit_csv(m.file, m.axes, m.result),
            "gradient,erosion:1,misfit,misfit_ro,misfit_temperature,misfit_bht\r\n"
            "0.3,0,,,,\r\n"
            "1.5,0,4.125,1.25,2.875,\r\n"
            "1.5,700,4.125,1.25,2.875,\r\n");
}

TEST(Fit, TheReportAndItsWarningsNameEachParameterWithItsUnitAndRange) {
  HandMade m;
  EXPECT_EQ(fit_report(m.file, m.axes, m.result),
            "Best fit (misfit 4.125: %Ro 1.25, temperature 2.875; 3 models, each in fit.csv):\n"
            "  gradient factor         1.5  (68%: 1.25 to 1.75)\n"
            "  thickness of erosion 1  700 m  (68%: 0 to 1210 m, reaching the interval's low "
            "end)\n"
            "  correlation of gradient and erosion:1: -0.95\n");
  EXPECT_EQ(fit_warnings(m.file, m.axes, m.result),
            std::vector<std::string>{
                "warning: the data fix a combination of gradient and erosion:1, not each: their "
                "correlation is -0.95 (a larger gradient factor with a smaller thickness of "
                "erosion 1 fits about as well)\n"});
  // The best at an end of its interval; a parameter not fixed has no
  // range and no correlation.
  m.result.tried[0].values = {3, 700};
  m.result.ranges[1].fixed = false;
  m.result.correlation = {1, 0, 0, 0};
  EXPECT_EQ(fit_report(m.file, m.axes, m.result),
            "Best fit (misfit 4.125: %Ro 1.25, temperature 2.875; 3 models, each in fit.csv):\n"
            "  gradient factor         3  (68%: 1.25 to 1.75)\n"
            "  thickness of erosion 1  700 m  (not fixed by the data)\n");
  EXPECT_EQ(fit_warnings(m.file, m.axes, m.result),
            (std::vector<std::string>{
                "warning: the best gradient factor, 3, is at the high end of its interval (0.3 to "
                "3): the data may ask for a value beyond it\n",
                "warning: the data do not fix the thickness of erosion 1: the misfit is flat along "
                "it, or along a combination of it with the other parameters; it has no 68% "
                "range\n"}));
}

// A measurement no well file lets through (the file's reader refuses a
// temperature above 1000 C), given to the fit directly: every misfit is
// infinite, and the fit says so instead of naming a best value.
TEST(Fit, AFitWithoutAFiniteMisfitIsADataErrorThatSaysWhy) {
  WellFile file = testing::parse_well(testing::gradient_well);
  file.temperatures.push_back({.depth = 100, .temperature_c = 1e308, .line = 12});
  const struct {
    std::vector<StudyParameter> parameters;
    const char* message;
  } cases[] = {
      {{gradient},
       "--fit gradient: no gradient factor from 0.3 to 3 gives a misfit: at each of the 13 values "
       "tried, its temperature part (of model - measured temperature) is not a number"},
      {{gradient, erosion1},
       "--fit gradient,erosion:1: no values in the intervals give a misfit: at each of the 49 "
       "models of the design, its temperature part (of model - measured temperature) is not a "
       "number"},
  };
  for (const auto& c : cases) {
    try {
      fit_well(file, {}, RoLaw::waples_1980, axes_of(file, c.parameters));
      ADD_FAILURE() << "a best value out of misfits that are no numbers";
    } catch (const StudyFailure& failure) {
      EXPECT_EQ(failure.error().status, 1);
      EXPECT_EQ(failure.error().message, c.message);
    }
  }
}

TEST(Fit, TheFittedOptionsAreTheRunsWithTheBestValues) {
  const HandMade m;
  ModelOptions options;
  options.compaction = Compaction::none;
  const ModelOptions fitted = fitted_options(options, m.axes, m.result);
  EXPECT_EQ(fitted.compaction, Compaction::none);
  EXPECT_EQ(fitted.gradient_factor, 1.5);
  ASSERT_EQ(fitted.erosions.size(), 1u);
  EXPECT_EQ(fitted.erosions[0].index, 1);
  EXPECT_EQ(fitted.erosions[0].value, 700.0);
}

}  // namespace
}  // namespace well::study
