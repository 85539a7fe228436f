// Fits: the value used to make synthetic measurements is found again; a
// parameter the measurements do not feel gives a flat curve and a warning;
// fit.csv holds every value tried.
#include "well/study/fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "well/model/calibration.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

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
  using Kind = StudyParameter::Kind;
  const std::vector<Recovery> cases = {
      {"gradient from %Ro", testing::gradient_well, {Kind::gradient, 0}, 1.3, true, false, 0.002},
      {"gradient from temperatures",
       testing::gradient_well,
       {Kind::gradient, 0},
       1.3,
       false,
       true,
       0.002},
      {"gradient from both", testing::gradient_well, {Kind::gradient, 0}, 0.75, true, true, 0.002},
      {"heat flow from %Ro", testing::heatflow_well, {Kind::heatflow, 0}, 0.8, true, false, 0.002},
      // The erosion moves today's %Ro by 2 % at most from 0 to 530 m, well
      // within the default 10 % error: the likelihood is flat there unless
      // the exact synthetic values say they are good to 1 %.
      {"erosion from %Ro",
       testing::gradient_well,
       {Kind::erosion, 1},
       450,
       true,
       false,
       2.0,
       "0.01"},
  };
  for (const Recovery& c : cases) {
    const WellFile file = testing::parse_well(
        with_synthetic_data(c.well, c.parameter, c.truth, c.ro, c.temperature, c.ro_sigma));
    const FitBounds bounds = default_bounds(c.parameter, file);
    const FitResult fit = fit_parameter(file, {}, RoLaw::waples_1980, c.parameter, bounds);
    EXPECT_NEAR(fit.best_value, c.truth, c.tolerance) << c.name;
    EXPECT_FALSE(fit.flat) << c.name;
    EXPECT_EQ(fit_warning(c.parameter, fit, bounds), "") << c.name;
  }
}

TEST(Fit, BoundsAreFactorsOrMultiplesOfTheFilesErosion) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const FitBounds factor = default_bounds({StudyParameter::Kind::gradient, 0}, file);
  EXPECT_EQ(factor.low, 0.3);
  EXPECT_EQ(factor.high, 3.0);
  const FitBounds erosion = default_bounds({StudyParameter::Kind::erosion, 1}, file);
  EXPECT_EQ(erosion.low, 0.0);
  EXPECT_EQ(erosion.high, 1500.0);  // five times the 300 m of the file
}

TEST(Fit, AnErosionIsSearchedNoFurtherThanTheModelAccepts) {
  // The example well's erosion (350 m) cannot take five times as much: the
  // bound is the largest thickness the model takes.
  std::ifstream in(WELL_STUDY_EXAMPLE_WELL);
  const WellFile file = testing::parse_well(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  const FitBounds bounds = default_bounds({StudyParameter::Kind::erosion, 1}, file);
  EXPECT_LT(bounds.high, 1750.0);
  EXPECT_GT(bounds.high, 350.0);
  const auto accepted = [&](double thickness) {
    ModelOptions options;
    options.erosions = {{1, thickness}};
    return !check_options(file, options);
  };
  EXPECT_TRUE(accepted(bounds.high));
  EXPECT_FALSE(accepted(bounds.high * (1 + 1e-9)));
}

TEST(Fit, OnTheExampleWellTheSearchFindsTheMinimumOfADenseScan) {
  // The example's own %Ro and temperatures: the misfit scanned every 0.005
  // of the factor, against the search's best.
  std::ifstream in(WELL_STUDY_EXAMPLE_WELL);
  const WellFile file = testing::parse_well(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  const StudyParameter gradient{StudyParameter::Kind::gradient, 0};
  const FitResult fit =
      fit_parameter(file, {}, RoLaw::waples_1980, gradient, default_bounds(gradient, file));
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
  EXPECT_NEAR(fit.best_value, scan_best, 0.005);
  EXPECT_LE(fit.best_misfit, scan_misfit);
}

TEST(Fit, AParameterTheDataDoNotFeelGivesAFlatCurveAndAWarning) {
  // Heat flow on a well whose regimes all give gradients: nothing changes.
  const WellFile file = testing::parse_well(with_synthetic_data(
      testing::gradient_well, {StudyParameter::Kind::gradient, 0}, 1.0, true, true));
  const StudyParameter heatflow{StudyParameter::Kind::heatflow, 0};
  const FitBounds bounds = default_bounds(heatflow, file);
  const FitResult fit = fit_parameter(file, {}, RoLaw::waples_1980, heatflow, bounds);
  EXPECT_TRUE(fit.flat);
  EXPECT_EQ(fit.flat_low, 0.3);
  EXPECT_EQ(fit.flat_high, 3.0);
  EXPECT_EQ(fit_warning(heatflow, fit, bounds),
            "warning: the misfit is flat: every heat-flow factor from 0.3 to 3 (of 0.3 to 3) fits "
            "within 0.001 of the best; the measured data do not fix it\n");
}

TEST(Fit, TheCurveHoldsEveryValueTriedSortedByValueTheBestIncluded) {
  const StudyParameter gradient{StudyParameter::Kind::gradient, 0};
  const WellFile file =
      testing::parse_well(with_synthetic_data(testing::gradient_well, gradient, 1.3, true, false));
  const FitResult fit =
      fit_parameter(file, {}, RoLaw::waples_1980, gradient, default_bounds(gradient, file));
  std::istringstream csv(fit_csv(gradient, fit));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "parameter,value,misfit\r");
  std::vector<double> values;
  bool best_seen = false;
  while (std::getline(csv, line)) {
    ASSERT_TRUE(line.ends_with('\r')) << line;
    ASSERT_TRUE(line.starts_with("gradient,")) << line;
    const auto comma = line.find(',', 9);
    const double value = std::stod(line.substr(9, comma - 9));
    const double misfit_value = std::stod(line.substr(comma + 1));
    if (value == fit.best_value && misfit_value == fit.best_misfit) best_seen = true;
    values.push_back(value);
  }
  EXPECT_EQ(values.size(), fit.tried.size());
  EXPECT_GT(values.size(), static_cast<std::size_t>(fit_scan_points));
  EXPECT_TRUE(std::ranges::adjacent_find(values) == values.end());  // each value once
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_TRUE(best_seen);
  EXPECT_EQ(values.front(), 0.3);
  EXPECT_EQ(values.back(), 3.0);
  EXPECT_TRUE(fit_report(gradient, fit).starts_with("Best gradient factor: 1.3"));
}

// A measurement no well file lets through (the file's reader refuses a
// temperature above 1000 C), given to the fit directly: every misfit is
// infinite, and the fit says so instead of naming a best value.
TEST(Fit, AFitWithoutAFiniteMisfitIsADataErrorThatSaysWhy) {
  WellFile file = testing::parse_well(testing::gradient_well);
  file.temperatures.push_back({.depth = 100, .temperature_c = 1e308, .line = 12});
  const StudyParameter gradient{StudyParameter::Kind::gradient, 0};
  try {
    fit_parameter(file, {}, RoLaw::waples_1980, gradient, default_bounds(gradient, file));
    ADD_FAILURE() << "a best value out of misfits that are no numbers";
  } catch (const StudyFailure& failure) {
    EXPECT_EQ(failure.error().status, 1);
    EXPECT_EQ(failure.error().message,
              "--fit gradient: no gradient factor from 0.3 to 3 gives a misfit: at each of the 13 "
              "values tried, its temperature part (the rms of model - measured temperature) is "
              "not a number");
  }
}

TEST(Fit, AMisfitThatIsNoNumberIsWrittenEmptyAndIsNeverTheBest) {
  FitResult result;
  result.tried = {{0.5, 2.0}, {0.3, std::nan("")}, {1.0, std::numeric_limits<double>::infinity()}};
  EXPECT_EQ(fit_csv({StudyParameter::Kind::gradient, 0}, result),
            "parameter,value,misfit\r\ngradient,0.3,\r\ngradient,0.5,2\r\ngradient,1,\r\n");
}

}  // namespace
}  // namespace well::study
