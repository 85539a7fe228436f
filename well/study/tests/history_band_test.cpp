// The band of histories: the percentiles over the models of each
// horizon's depth and temperature at every time of the grid, checked where
// the answer is known without them: models all alike, a parameter that
// only shifts the surface temperature, a horizon that some models erode.
#include "well/study/history_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

using Kind = StudyParameter::Kind;

const HorizonBand* find_band(const HistoryBand& band, const std::string& name) {
  for (const HorizonBand& h : band.horizons)
    if (h.name == name) return &h;
  return nullptr;
}

// Calls check(band index k, path index i) at every time of the grid that
// is a point of the path.
template <class Check>
std::size_t at_path_points(const HistoryBand& band, const HorizonPath& path, const Check& check) {
  std::size_t matched = 0;
  for (std::size_t k = 0; k < band.times_ma.size(); ++k)
    for (std::size_t i = 0; i < path.path.size(); ++i)
      if (std::abs(path.path[i].time_ma - band.times_ma[k]) < 1e-9) {
        check(k, i);
        ++matched;
      }
  return matched;
}

TEST(HistoryBand, ModelsAllAlikeGiveABandOfNoWidthOnTheirPaths) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const std::vector<StudyParameter> parameters{{Kind::gradient, 0}, {Kind::erosion, 1}};
  const std::vector<double> states{1.1, 450, 1.1, 450, 1.1, 450};
  const HistoryBand band = history_band(file, {}, parameters, states);
  EXPECT_EQ(band.states, 3u);
  ASSERT_FALSE(band.times_ma.empty());
  EXPECT_DOUBLE_EQ(band.times_ma.front(), 200.0);  // the oldest age
  EXPECT_DOUBLE_EQ(band.times_ma.back(), 0.0);
  ModelOptions options;
  apply_values(parameters, std::vector<double>{1.1, 450}, options);
  const WellResult model = model_well(file, options);
  ASSERT_EQ(band.horizons.size(), model.horizons.size());
  for (const HorizonPath& path : model.horizons) {
    const HorizonBand* h = find_band(band, path.name);
    ASSERT_NE(h, nullptr) << path.name;
    const std::size_t matched = at_path_points(band, path, [&](std::size_t k, std::size_t i) {
      for (const BandSeries* s : {&h->depth_km, &h->temperature_c}) {
        EXPECT_EQ(s->p10[k], s->p50[k]);
        EXPECT_EQ(s->p90[k], s->p50[k]);
      }
      EXPECT_NEAR(h->depth_km.p50[k], path.depth_km[i], 1e-12) << path.name;
      EXPECT_NEAR(h->temperature_c.p50[k], path.path[i].temperature_c, 1e-12) << path.name;
      EXPECT_EQ(h->share[k], 1.0);
    });
    EXPECT_GT(matched, 0u) << path.name;
    // Before the horizon was laid down, nothing.
    for (std::size_t k = 0; k < band.times_ma.size(); ++k) {
      if (band.times_ma[k] <= path.path.front().time_ma + 1e-9) continue;
      EXPECT_TRUE(std::isnan(h->depth_km.p50[k])) << path.name << " at " << band.times_ma[k];
      EXPECT_EQ(h->share[k], 0.0);
    }
  }
}

// Surface temperatures 10, 14, 18, 22 and 26 C: their P10, P50 and P90
// (type 7: h = 4 q) are 11.6, 18 and 24.4, and every temperature of the
// models is that of a surface at 0 C plus the surface's.
TEST(HistoryBand, TheSurfaceTemperatureShiftsTheTemperatureBandByItselfAlone) {
  for (const std::string_view text : {testing::gradient_well, testing::heatflow_well}) {
    const WellFile file = testing::parse_well(text);
    const std::vector<StudyParameter> parameters{{Kind::surface, 0}};
    const HistoryBand band = history_band(file, {}, parameters, {{22, 10, 26, 18, 14}});
    ModelOptions at_zero;
    at_zero.surface_c = 0;
    const WellResult model = model_well(file, at_zero);
    std::size_t matched = 0;
    for (const HorizonPath& path : model.horizons) {
      const HorizonBand* h = find_band(band, path.name);
      ASSERT_NE(h, nullptr) << path.name;
      matched += at_path_points(band, path, [&](std::size_t k, std::size_t i) {
        const double t0 = path.path[i].temperature_c;
        EXPECT_NEAR(h->temperature_c.p10[k], t0 + 11.6, 1e-9) << path.name;
        EXPECT_NEAR(h->temperature_c.p50[k], t0 + 18.0, 1e-9) << path.name;
        EXPECT_NEAR(h->temperature_c.p90[k], t0 + 24.4, 1e-9) << path.name;
        EXPECT_NEAR(h->depth_km.p10[k], path.depth_km[i], 1e-12);
        EXPECT_NEAR(h->depth_km.p90[k], path.depth_km[i], 1e-12);
      });
    }
    EXPECT_GT(matched, 100u) << file.title;
  }
}

// An erosion of 700 m removes the whole Chalk (600 m) and 100 m of Sand;
// one of 100 m leaves the Chalk a top: the Chalk is in one model of two,
// and its band is that model's path.
TEST(HistoryBand, AnErosionThatVariesKeepsEveryHorizonAndTodaysColumn) {
  // An erosion's thickness moves the horizons' past, never the column
  // drilled today: every model has every horizon, at today's depth.
  const WellFile file = testing::parse_well(testing::gradient_well);
  const std::vector<StudyParameter> parameters{{Kind::erosion, 1}};
  const std::vector<double> states{700, 100};  // one parameter, two states
  const HistoryBand band = history_band(file, {}, parameters, states);
  const WellResult plain = model_well(file, {});
  ASSERT_EQ(band.horizons.size(), plain.horizons.size());
  for (std::size_t i = 0; i < plain.horizons.size(); ++i) {
    const HorizonBand& h = band.horizons[i];
    EXPECT_EQ(h.share.back(), 1.0) << plain.horizons[i].name;
    EXPECT_NEAR(h.depth_km.p10.back(), plain.horizons[i].depth_km.back(), 1e-12);
    EXPECT_NEAR(h.depth_km.p90.back(), plain.horizons[i].depth_km.back(), 1e-12);
  }
}

}  // namespace
}  // namespace well::study
