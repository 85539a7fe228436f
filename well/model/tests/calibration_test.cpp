#include "well/model/calibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "well/model/tests/test_wells.h"

namespace well {
namespace {

using testing::example_well;
using testing::parsed;

// Readings made from a formation at 120 C with a Horner slope of 20 C per
// unit of ln((tc + ts) / ts), tc = 4 h:
//   ts  6 h: 120 - 20 ln(10/6)  = 109.7835 C
//   ts 12 h: 120 - 20 ln(16/12) = 114.2464 C
//   ts 24 h: 120 - 20 ln(28/24) = 116.9170 C
// The line through them meets ln 1 = 0 at 120 C.
TEST(BhtCorrection, HornerOnAHandCase) {
  const std::vector<BhtReading> readings = {{109.7835, 6, 4}, {114.2464, 12, 4}, {116.9170, 24, 4}};
  EXPECT_NEAR(horner_corrected_temperature(readings), 120.0, 1e-3);
  // Two readings: the line through both.
  const std::vector<BhtReading> two = {{100, 2, 2}, {110, 6, 2}};
  // x = ln 2 = 0.693147 and ln(8/6) = 0.287682; slope -10 / 0.405465 =
  // -24.6630; intercept 100 + 24.6630 x 0.693147 = 117.0951.
  EXPECT_NEAR(horner_corrected_temperature(two), 117.0951, 1e-4);
}

// dT = -16.51 + 0.01827 z - 2.345e-6 z^2 (Harrison et al. 1983), by hand.
TEST(BhtCorrection, EmpiricalByDepth) {
  const struct {
    double depth_m, correction;
  } cases[] = {
      {0, 0},           // negative there: no correction
      {1000, 0},        // -16.51 + 18.27 - 2.345 = -0.585
      {1500, 5.6188},   // -16.51 + 27.405 - 5.27625
      {2000, 10.6500},  // -16.51 + 36.54 - 9.38
      {3000, 17.1950},  // -16.51 + 54.81 - 21.105
      {3895.5, 19.0752},
      {6000, 19.0752},  // held at the maximum
  };
  for (const auto& c : cases)
    EXPECT_NEAR(empirical_bht_correction(c.depth_m), c.correction, 1e-3) << c.depth_m;
}

TEST(BhtCorrection, HornerSetsAndSingleReadings) {
  const WellFile well = parsed(
      "units ft\nregime 10 20 30\nunit A 10 0 12000 shale\n"
      "bht 10000 109.7835 6 4\n"
      "bht 6561.68 80 5\n"  // 2000 m, no circulation time
      "bht 10000 114.2464 12 4\n"
      "bht 10000 116.9170 24 4\n"
      "bht 3000 50 6 4\n");  // one reading only
  const auto corrected = corrected_temperatures(well);
  ASSERT_EQ(corrected.size(), 3U);
  EXPECT_EQ(corrected[0].depth, 10000);
  EXPECT_TRUE(corrected[0].horner);
  EXPECT_NEAR(corrected[0].temperature_c, 120.0, 1e-3);
  EXPECT_FALSE(corrected[1].horner);
  EXPECT_NEAR(corrected[1].temperature_c, 80 + 10.65, 1e-3);
  EXPECT_FALSE(corrected[2].horner);
  EXPECT_NEAR(corrected[2].temperature_c, 50 + empirical_bht_correction(914.4), 1e-9);
}

// Exactly two readings at one depth, the fewest a Horner line passes
// through: a set when both give a circulation time and their shut-in times
// differ, else each reading corrected on its own. Through two points the
// least-squares line is the line through both, so the formation temperature
// is y2 - x2 (y1 - y2) / (x1 - x2), x = ln((tc + ts) / ts):
//   ts 5 h, tc 5 h: x1 = ln 2;  ts 20 h, tc 5 h: x2 = ln 1.25;
//   80 C and 93 C give 93 + 13 ln 1.25 / ln 1.6 = 99.1720 C.
// At 2000 m the empirical correction is 10.65 C (by hand above).
TEST(BhtCorrection, TwoReadingsAtOneDepth) {
  const double two_point = 93 + 13 * std::log(1.25) / std::log(1.6);
  struct Expected {
    double temperature_c;
    bool horner;
  };
  const struct {
    const char* name;
    const char* bhts;
    std::vector<Expected> corrected;
  } cases[] = {
      {"two shut-in times", "bht 2000 80 5 5\nbht 2000 93 20 5\n", {{two_point, true}}},
      {"the same, later reading first", "bht 2000 93 20 5\nbht 2000 80 5 5\n", {{two_point, true}}},
      // One shut-in time: no line, whatever the circulation times.
      {"one shut-in time",
       "bht 2000 80 10 5\nbht 2000 85 10 5\n",
       {{80 + 10.65, false}, {85 + 10.65, false}}},
      {"one shut-in time, two circulation times",
       "bht 2000 80 10 5\nbht 2000 85 10 20\n",
       {{80 + 10.65, false}, {85 + 10.65, false}}},
      {"one circulation time missing",
       "bht 2000 80 5 5\nbht 2000 93 20\n",
       {{80 + 10.65, false}, {93 + 10.65, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WellFile well = parsed(std::string("regime 10 20 30\nunit A 10 0 3000 shale\n") + c.bhts);
    EXPECT_FALSE(check_horner_sets(well).has_value());
    const auto corrected = corrected_temperatures(well);
    ASSERT_EQ(corrected.size(), c.corrected.size());
    for (std::size_t k = 0; k < corrected.size(); ++k) {
      EXPECT_EQ(corrected[k].depth, 2000);
      EXPECT_EQ(corrected[k].horner, c.corrected[k].horner) << k;
      EXPECT_NEAR(corrected[k].temperature_c, c.corrected[k].temperature_c, 1e-9) << k;
    }
  }
}

// A well on a gradient of 30 C/km from 10 C, whose model temperature is
// 10 + 30 z (z in km); each row's residual and misfit by hand:
//   line 3  temperature 1000 m, 43 C, sigma 2: 40 - 43 = -3; (3/2)^2/2 = 1.125
//   line 4  temperature 2500 m, 82 C (sigma 5): 85 - 82 = 3; (3/5)^2/2 = 0.18
//   line 5  bht 2000 m, 60 C, no circulation time, sigma 4: corrected 60 +
//           10.65 (Harrison et al. 1983 at 2000 m) = 70.65; 70 - 70.65 =
//           -0.65; (0.65/4)^2/2 = 0.013203125
//   lines 6 and 8  a Horner set at 2800 m (tc 5 h), 93 C at 20 h (sigma 3)
//           logged before 80 C at 5 h (sigma 6): corrected 93 + 13 ln 1.25 /
//           ln 1.6 (above); sigma 6, the larger; 94 - corrected
//   line 7  bht 1500 m, 50 C, 6 h (sigma 8): corrected 50 + 5.61875 (-16.51
//           + 27.405 - 5.27625); 55 - 55.61875 = -0.61875; (0.61875/8)^2/2
//   line 9  ro 1200 m at e^0.2 times the model's Easy%Ro, sigma 0.4: -0.2;
//           (0.2/0.4)^2/2 = 0.125
TEST(Likelihood, EachRowAndTheSumsByHand) {
  const std::string text =
      "regime 50 10 30\nunit A 50 0 3000 sandstone\n"
      "temperature 1000 43 2\n"
      "temperature 2500 82\n"
      "bht 2000 60 8 - 4\n"
      "bht 2800 93 20 5 3\n"
      "bht 1500 50 6\n"
      "bht 2800 80 5 5 6\n";
  ModelOptions with_probes;
  with_probes.probes = true;
  WellFile well = parsed(text + "ro 1200 0.5 0.4\n");
  const double easy_ro = [&] {
    const WellResult model = model_well(well, with_probes);
    return horizon_maturity(model.probes[0].path, RoLaw{}).points.back().ro_easy_pct;
  }();
  char ro_line[64];
  std::snprintf(ro_line, sizeof ro_line, "ro 1200 %.17g 0.4\n", easy_ro * std::exp(0.2));
  well = parsed(text + ro_line);
  const WellResult model = model_well(well, with_probes);
  const std::vector<CalibrationRow> rows = calibration_rows(well, model, RoLaw{});

  const double horner = 93 + 13 * std::log(1.25) / std::log(1.6);
  const struct {
    MeasurementKind kind;
    int line;
    double depth, measured;
    std::optional<double> corrected;
    bool horner;
    double modelled, residual, sigma, misfit;
  } expected[] = {
      {MeasurementKind::ro, 9, 1200, easy_ro * std::exp(0.2), {}, false, easy_ro, -0.2, 0.4, 0.125},
      {MeasurementKind::temperature, 3, 1000, 43, {}, false, 40, -3, 2, 1.125},
      {MeasurementKind::temperature, 4, 2500, 82, {}, false, 85, 3, 5, 0.18},
      {MeasurementKind::bht, 5, 2000, 60, 70.65, false, 70, -0.65, 4, 0.013203125},
      {MeasurementKind::bht, 8, 2800, 93, horner, true, 94, 94 - horner, 6,
       0.5 * std::pow((94 - horner) / 6, 2)},
      {MeasurementKind::bht, 7, 1500, 50, 55.61875, false, 55, -0.61875, 8,
       0.5 * std::pow(0.61875 / 8, 2)},
  };
  const auto near = [](double value, double wanted) {
    return std::abs(value - wanted) <= 1e-12 * std::max(1.0, std::abs(wanted));
  };
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k);
    const CalibrationRow& row = rows[k];
    const auto& e = expected[k];
    EXPECT_EQ(row.kind, e.kind);
    EXPECT_EQ(row.line, e.line);
    EXPECT_EQ(row.depth, e.depth);
    EXPECT_DOUBLE_EQ(row.depth_km, e.depth / 1000);
    EXPECT_TRUE(near(row.measured, e.measured)) << row.measured;
    EXPECT_EQ(row.corrected.has_value(), e.corrected.has_value());
    if (row.corrected && e.corrected) {
      EXPECT_TRUE(near(*row.corrected, *e.corrected));
    }
    EXPECT_EQ(row.horner, e.horner);
    EXPECT_TRUE(near(row.modelled, e.modelled)) << row.modelled;
    // The %Ro measured was written in 17 digits: its residual is -0.2 to
    // the rounding of that.
    EXPECT_TRUE(std::abs(row.residual - e.residual) <= 1e-12) << row.residual;
    EXPECT_EQ(row.sigma, e.sigma);
    EXPECT_TRUE(std::abs(row.misfit - e.misfit) <= 1e-12 * e.misfit + 1e-15) << row.misfit;
  }

  const Misfit m = misfit(rows);
  EXPECT_TRUE(near(m.ro, 0.125));
  EXPECT_TRUE(near(m.temperature, 1.125 + 0.18));
  EXPECT_TRUE(near(m.bht, expected[3].misfit + expected[4].misfit + expected[5].misfit));
  EXPECT_TRUE(near(m.combined, m.ro + m.temperature + m.bht));
  EXPECT_EQ(m.ro_points, 1U);
  EXPECT_EQ(m.t_points, 5U);
  EXPECT_TRUE(near(m.ro_log_rms, 0.2));
  double squares = 0;
  for (std::size_t k = 1; k < 6; ++k) squares += std::pow(expected[k].residual, 2);
  EXPECT_TRUE(near(m.temperature_rms_c, std::sqrt(squares / 5)));
  // The model run here, and the model run by the misfit itself: one value.
  EXPECT_EQ(misfit(well, model, RoLaw{}).combined, m.combined);
  EXPECT_EQ(misfit(well, ModelOptions{}, RoLaw{}).combined, m.combined);

  // With ro_from_tti, the %Ro of the TTI by the law.
  const std::vector<CalibrationRow> by_tti = calibration_rows(well, model, RoLaw{}, true);
  EXPECT_EQ(by_tti[0].modelled,
            horizon_maturity(model.probes[0].path, RoLaw{}).points.back().ro_tti_pct);
  // A model run without probes has no %Ro to set beside the measured.
  EXPECT_THROW(calibration_rows(well, model_well(well, {}), RoLaw{}), std::invalid_argument);
}

// Temperatures on the model's own gradient give no misfit; 3 C off at the
// default sigma of 5 C, (3/5)^2/2 each.
TEST(Likelihood, TemperaturesOnTheModelsGradientAndOff) {
  const std::string base = "regime 50 10 30\nunit A 50 0 3000 sandstone\n";
  const Misfit exact =
      misfit(parsed(base + "temperature 1000 40\ntemperature 2500 85\n"), ModelOptions{}, RoLaw{});
  EXPECT_EQ(exact.t_points, 2U);
  EXPECT_NEAR(exact.temperature_rms_c, 0, 1e-9);
  EXPECT_NEAR(exact.combined, 0, 1e-9);
  const Misfit off =
      misfit(parsed(base + "temperature 1000 43\ntemperature 2500 82\n"), ModelOptions{}, RoLaw{});
  EXPECT_NEAR(off.temperature_rms_c, 3, 1e-9);
  EXPECT_NEAR(off.combined, 2 * 0.5 * 0.36, 1e-9);
  EXPECT_EQ(off.ro_points, 0U);
  EXPECT_EQ(off.ro, 0);
  EXPECT_EQ(off.bht, 0);
}

// %Ro measured at e^0.1 and e^-0.1 times the modelled values: 0.1 in log
// space, each point (0.1/0.1)^2/2; and the misfit against %Ro made with a
// gradient 1.2 times the file's is least at that factor.
TEST(Likelihood, RoInLogSpace) {
  WellFile well = example_well();
  well.temperatures.clear();
  well.bhts.clear();
  ModelOptions truth;
  truth.gradient_factor = 1.2;
  truth.probes = true;
  const WellResult made = model_well(well, truth);
  for (std::size_t p = 0; p < well.ro.size(); ++p) {
    const auto m = horizon_maturity(made.probes[p].path, RoLaw{});
    well.ro[p].percent = m.points.back().ro_easy_pct * std::exp(p % 2 == 0 ? 0.1 : -0.1);
  }
  ModelOptions at;
  at.gradient_factor = 1.2;
  const Misfit m = misfit(well, at, RoLaw{});
  EXPECT_EQ(m.ro_points, well.ro.size());
  EXPECT_NEAR(m.ro_log_rms, 0.1, 1e-9);
  EXPECT_NEAR(m.combined, 0.5 * static_cast<double>(well.ro.size()), 1e-8);
  for (std::size_t p = 0; p < well.ro.size(); ++p)
    well.ro[p].percent /= std::exp(p % 2 == 0 ? 0.1 : -0.1);
  double best = 0, least = 1e300;
  for (int k = 0; k < 16; ++k) {
    const double factor = 0.8 + 0.05 * k;
    ModelOptions o;
    o.gradient_factor = factor;
    const double value = misfit(well, o, RoLaw{}).combined;
    if (value < least) least = value, best = factor;
  }
  EXPECT_NEAR(best, 1.2, 1e-9);
  EXPECT_LT(least, 1e-9);
}

}  // namespace
}  // namespace well
