#include "well/model/well_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "burial/history/burial_history.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/tests/python_reference.h"
#include "well/model/tests/test_wells.h"

namespace well {
namespace {

using testing::example_well;
using testing::parsed;

const HorizonPath& named(const WellResult& result, const std::string& name) {
  for (const auto& h : result.horizons)
    if (h.name == name) return h;
  ADD_FAILURE() << "no horizon " << name;
  return result.horizons.front();
}

// Depth of a horizon at a time of its path (a point of the path).
double depth_at(const HorizonPath& h, double time_ma) {
  for (std::size_t i = 0; i < h.path.size(); ++i)
    if (std::abs(h.path[i].time_ma - time_ma) < 1e-9) return h.depth_km[i];
  ADD_FAILURE() << h.name << " has no point at " << time_ma << " Ma";
  return NAN;
}

// The present-day depth of every horizon is the well's own, with or without
// compaction, erosion, feet or probes.
TEST(WellModel, PresentDepthsAreTheWellsDepths) {
  const std::string eroded =
      "units ft\nregime 120 20 30\n"
      "unit A 120 100 3000 sandstone\n"
      "unit B 100 90 1500 shale:0.6,chalk:0.4\n"
      "unit C 90 85 800 siltstone\n"
      "erosion 85 80 2000\n"  // all of C, 1200 ft of B
      "unit D 80 40 2500 limestone\n"
      "erosion 40 30 600\n"  // the top 600 ft of D
      "unit E 30 0 1000 shale\n"
      "ro 4000 0.5\nro 5000 0.6\nro 7500 0.7\n";
  struct Case {
    std::string name;
    WellFile well;
    std::vector<double> tops;  // file units, youngest first, the base last
  };
  const Case cases[] = {
      {"example", example_well(), {0, 500, 900, 1350, 1850, 2450, 2700, 2850, 3100, 3400}},
      {"two erosions in feet", parsed(eroded), {0, 1000, 3500, 5000, 8000}},
  };
  for (const Case& c : cases) {
    for (const auto compaction : {Compaction::porosity, Compaction::none}) {
      for (const bool probes : {false, true}) {
        ModelOptions options;
        options.compaction = compaction;
        options.probes = probes;
        const WellResult result = model_well(c.well, options);
        ASSERT_EQ(result.horizons.size(), c.tops.size()) << c.name;
        const double km = km_per_file_unit(c.well);
        for (std::size_t i = 0; i < c.tops.size(); ++i) {
          const HorizonPath& h = result.horizons[i];
          EXPECT_NEAR(h.present_depth_km, c.tops[i] * km, 1e-12) << c.name << " " << h.name;
          EXPECT_NEAR(h.depth_km.back(), c.tops[i] * km, 1e-9) << c.name << " " << h.name;
          EXPECT_EQ(h.path.back().time_ma, 0.0);
          EXPECT_EQ(h.depth_km.front(), 0.0) << c.name << " " << h.name;
        }
        for (std::size_t p = 0; p < result.probes.size(); ++p)
          EXPECT_NEAR(result.probes[p].depth_km.back(), c.well.ro[p].depth * km, 1e-9)
              << c.name << " probe " << p;
      }
    }
  }
}

// Without erosion, every horizon's depth through time, and its temperature
// under a heat flow, against an independent backstripping script (the column
// rebuilt at each time from today's grains), on a well of pure rocks,
// mixes, a hiatus and a gap.
TEST(WellModel, BurialAndHeatFlowAgreeWithIndependentBackstripping) {
  const WellFile well = parsed(
      "regime 120 12 heatflow 65\n"
      "unit A 120 100 800 sandstone\n"
      "unit B 100 90 600 shale:0.7,chalk:0.3\n"
      "hiatus 90 80\n"
      "unit C 80 60 900 siltstone\n"
      "unit D 50 30 400 limestone:0.5,shaly-sandstone:0.5\n"
      "unit E 30 0 1200 shale\n");
  const WellResult result = model_well(well, {});
  const std::vector<double> times = {115, 100, 95, 90, 85, 70, 60, 55, 40, 30, 12, 0};
  std::ostringstream input;
  input.precision(17);
  input << "heatflow 12 65\n";
  for (const Unit& unit : well.units) {
    std::string rock, matrix;
    for (std::size_t i = 0; i < lithology_count; ++i) {
      if (unit.lithology.fraction[i] <= 0) continue;
      const auto& info = lithologies()[i];
      for (std::size_t t = 0; t < info.porosity_terms; ++t) {
        std::ostringstream term;
        term.precision(17);
        term << info.porosity[t].surface_porosity << ':' << info.porosity[t].compaction_per_km
             << ':' << unit.lithology.fraction[i] * info.porosity[t].weight;
        rock += (rock.empty() ? "" : "/") + term.str();
      }
      std::ostringstream part;
      part.precision(17);
      part << info.matrix_conductivity << ':' << unit.lithology.fraction[i];
      matrix += (matrix.empty() ? "" : "/") + part.str();
    }
    input << "unit " << rock << ' ' << matrix << ' ' << unit.thickness / 1000 << ' '
          << unit.age_from_ma << ' ' << unit.age_to_ma << '\n';
  }
  for (double t : times) input << "time " << t << '\n';
  std::string why;
  const auto reference = testing::run_reference("backstrip_reference.py", input.str(), &why);
  if (!reference) GTEST_SKIP() << why;
  const std::size_t columns = well.units.size() + 1;
  ASSERT_EQ(reference->size(), 2 * times.size() * columns);
  auto point = [&](const HorizonPath& h, double t) {
    for (std::size_t i = 0; i < h.path.size(); ++i)
      if (std::abs(h.path[i].time_ma - t) < 1e-9)
        return std::pair{h.depth_km[i], h.path[i].temperature_c};
    ADD_FAILURE() << h.name << " has no point at " << t << " Ma";
    return std::pair{double{NAN}, double{NAN}};
  };
  for (std::size_t j = 0; j < times.size(); ++j) {
    const double* depth = reference->data() + 2 * j * columns;
    const double* temperature = depth + columns;
    const auto [base_depth, base_temperature] = point(named(result, "base A"), times[j]);
    EXPECT_NEAR(base_depth, depth[0], 1e-9) << times[j];
    EXPECT_NEAR(base_temperature, temperature[0], 1e-6) << times[j];
    for (std::size_t i = 0; i < well.units.size(); ++i) {
      if (std::isnan(depth[i + 1])) continue;
      const auto [z, c] = point(named(result, well.units[i].name), times[j]);
      EXPECT_NEAR(z, depth[i + 1], 1e-9) << well.units[i].name << " at " << times[j];
      EXPECT_NEAR(c, temperature[i + 1], 1e-6) << well.units[i].name << " at " << times[j];
    }
  }
}

// Wells drawn at random (a fixed seed): mixed rocks, erosions that take
// whole units or parts of them, feet or metres. Every one ends on its
// present depths, and across each erosion the base rises by exactly the
// erosion's thickness (nothing compacts or rebounds while it goes).
TEST(WellModel, RandomWellsEndOnTheirDepthsAndErodeExactly) {
  std::mt19937 random(20261222);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  const char* rocks[] = {"shale",
                         "sandstone",
                         "chalk",
                         "shaly-sandstone",
                         "limestone",
                         "siltstone",
                         "shale:0.3,sandstone:0.7",
                         "chalk:0.5,siltstone:0.5"};
  int modelled = 0, erosions = 0, removed = 0;
  for (int w = 0; w < 150; ++w) {
    const bool feet = w % 3 == 0;
    std::ostringstream text;
    text << (feet ? "units ft\n" : "units m\n") << "regime 300 " << uniform(0, 25) << ' '
         << uniform(15, 45) << "\n";
    double age = 300;
    std::vector<double> laid;  // thickness laid down since the last erosion
    const int units = 4 + static_cast<int>(random() % 9);
    for (int u = 0; u < units; ++u) {
      const double to = age - uniform(1, 20);
      const double thickness = uniform(50, 1500);
      text << "unit U" << u << ' ' << age << ' ' << to << ' ' << thickness << ' '
           << rocks[random() % 8] << "\n";
      laid.push_back(thickness);
      age = to;
      if (u + 1 < units && random() % 3 == 0) {
        // Up to a little more than the last unit laid down.
        const double e = uniform(0.1, 1.3) * laid.back();
        text << "erosion " << age << ' ' << age - 2 << ' ' << e << "\n";
        age -= 2;
      }
    }
    const auto parsed_well = parse_well_file(text.str());
    if (std::holds_alternative<WellFileError>(parsed_well)) continue;
    const WellFile& well = std::get<WellFile>(parsed_well);
    ++modelled;
    const double km = km_per_file_unit(well);
    const WellResult result = model_well(well, {});
    erosions += static_cast<int>(well.erosions.size());
    removed += static_cast<int>(well.units.size() + 1 - result.horizons.size());
    for (const HorizonPath& h : result.horizons) {
      EXPECT_NEAR(h.depth_km.back(), h.present_depth_km, 1e-9) << text.str() << h.name;
      for (std::size_t i = 0; i < h.path.size(); ++i) {
        ASSERT_TRUE(std::isfinite(h.path[i].temperature_c)) << text.str();
        ASSERT_GE(h.depth_km[i], -1e-12) << text.str() << h.name;
      }
    }
    const HorizonPath& base = result.horizons.back();
    for (const Erosion& e : well.erosions)
      EXPECT_NEAR(depth_at(base, e.age_from_ma) - depth_at(base, e.age_to_ma), e.thickness * km,
                  1e-9)
          << text.str();
  }
  // The draw covers what it is for: many erosions, some taking whole units.
  EXPECT_GT(modelled, 100);
  EXPECT_GT(erosions, 200);
  EXPECT_GT(removed, 30);
}

// An erosion removes the thickness it was at the time, from the top down,
// and the rock below keeps its deepest-burial compaction (no rebound).
TEST(WellModel, ErosionRemovesItsThicknessAsItWasThen) {
  const WellFile well = parsed(
      "regime 100 10 25\n"
      "unit A 100 90 1000 shale\n"
      "unit B 90 80 400 sandstone\n"  // eroded away: 400 m as deposited
      "erosion 80 70 600\n"           // B, and 200 m of A
      "unit C 70 0 500 chalk\n");
  for (const auto compaction : {Compaction::none, Compaction::porosity}) {
    ModelOptions options;
    options.compaction = compaction;
    const WellResult result = model_well(well, options);
    ASSERT_EQ(result.horizons.size(), 3U);  // C, A, base of A
    const HorizonPath& base = named(result, "base A");
    EXPECT_NEAR(depth_at(base, 80) - depth_at(base, 70), 0.6, 1e-9);
    const HorizonPath& top_a = named(result, "A");
    EXPECT_NEAR(depth_at(top_a, 70), 0.0, 1e-12);
    // Just before the erosion, the remaining top of A lies under B as
    // deposited (400 m) and the 200 m of A that the erosion takes.
    EXPECT_NEAR(depth_at(top_a, 80), 0.6, 1e-9);
    if (compaction == Compaction::none) {
      // By hand: A is 1200 m before the erosion, of which 1000 m remain; its
      // remaining top was laid down 10 x 1000 / 1200 Myr after 100 Ma.
      EXPECT_NEAR(depth_at(base, 80), 1.6, 1e-12);
      EXPECT_NEAR(top_a.path.front().time_ma, 100 - 10.0 * 1000 / 1200, 1e-12);
      EXPECT_NEAR(depth_at(base, 90), 1.2, 1e-12);
    } else {
      // Under C the eroded column does not compact again until C buries it
      // deeper than before.
      EXPECT_GT(depth_at(base, 80), depth_at(base, 0));
    }
  }
}

// One unit without compaction: the base's path is the burial program's
// history for the same answers (the thickness of each step added, the
// temperature by the gradient), in its 32-bit arithmetic.
TEST(WellModel, OneUnitWithoutCompactionIsTheBurialHistory) {
  const WellFile well = parsed("regime 30 18 32\nregime 12 15 27\nunit A 30 10 1500 shale\n");
  ModelOptions options;
  options.compaction = Compaction::none;
  const WellResult result = model_well(well, options);
  const HorizonPath& base = named(result, "base A");
  // 1 Myr steps from 30 Ma to the present, and the last point of the first
  // regime a thousand years before the change.
  ASSERT_EQ(base.path.size(), 32U);
  EXPECT_EQ(base.path[18].time_ma, 12.001);
  burial::BurialHistory history;
  float gradient = 32, surface = 18;
  std::vector<float> depths;  // burial's depth after each row
  for (std::size_t i = 0; i < base.path.size(); ++i) {
    const double t = base.path[i].time_ma;
    if (t <= 12) gradient = 27, surface = 15;
    const double deposited = t >= 10 ? 0.075 * (30 - t) : 1.5;
    const float before = history.depth();
    history.add_interval_row(static_cast<float>(t), static_cast<float>(deposited) - before,
                             gradient, surface);
    depths.push_back(history.depth());
  }
  const auto& table = history.table();
  for (std::size_t i = 0; i < base.path.size(); ++i) {
    EXPECT_EQ(static_cast<float>(base.path[i].time_ma), table.time[i]) << i;
    EXPECT_NEAR(base.depth_km[i], depths[i], 1e-6) << i;
    EXPECT_NEAR(base.path[i].temperature_c, table.temp[i], 2e-5) << i;
  }
}

// Steady conduction through two layers in series, by hand: shale 0-1 km
// over sandstone 1-2 km today, surface 10 C, 60 mW/m2. Mean porosities by
// Athy's law, phi = (phi0 / c)(exp(-c z1) - exp(-c z2)) / (z2 - z1):
//   shale 0.493505, sandstone 0.327812; bulk conductivities
//   k = km^(1 - phi) kw^phi with kw = 0.598: shale 1.98^0.506495 x
//   0.598^0.493505 = 1.096630, sandstone 3.16^0.672188 x 0.598^0.327812 =
//   1.830979 W/m/K; T(1 km) = 10 + 60 x 1 / 1.096630 = 64.7131 C,
//   T(2 km) = 64.7131 + 60 / 1.830979 = 97.4824 C.
TEST(WellModel, HeatFlowThroughTwoLayersInSeries) {
  const WellFile well =
      parsed("regime 50 10 heatflow 60\nunit S 50 20 1000 sandstone\nunit H 20 0 1000 shale\n");
  const WellResult result = model_well(well, {});
  EXPECT_NEAR(named(result, "S").path.back().temperature_c, 64.7131, 1e-4);
  EXPECT_NEAR(named(result, "base S").path.back().temperature_c, 97.4824, 1e-4);
  EXPECT_NEAR(profile_temperature(result.profile, 1.5), 64.7131 + 0.5 * (97.4824 - 64.7131), 1e-4);
}

// The column at every time: under a gradient its temperatures are the
// gradient's; under a heat flow every horizon's temperature lies on its
// column; the last column is today's profile; isotherms are found in it.
TEST(WellModel, ColumnsThroughTime) {
  const std::string units =
      "unit A 60 40 1000 sandstone\nunit B 40 30 500 shale\nerosion 30 25 200\n"
      "unit C 25 0 800 chalk:0.5,shale:0.5\n";
  ModelOptions options;
  options.columns = true;
  const WellResult gradient = model_well(parsed("regime 60 20 30\n" + units), options);
  ASSERT_FALSE(gradient.columns.empty());
  EXPECT_EQ(gradient.columns.front().time_ma, 60);
  EXPECT_EQ(gradient.columns.back().time_ma, 0);
  EXPECT_EQ(gradient.columns.front().boundaries.size(), 1U);  // nothing laid down yet
  for (const auto& column : gradient.columns) {
    if (column.boundaries.size() < 2) continue;
    EXPECT_NEAR(profile_temperature(column.boundaries, 1.0), 50.0, 1e-9) << column.time_ma;
    const auto at_80 = isotherm_depth(column.boundaries, 80);
    ASSERT_TRUE(at_80.has_value());
    EXPECT_NEAR(*at_80, 2.0, 1e-9) << column.time_ma;
  }
  EXPECT_FALSE(isotherm_depth(gradient.columns.back().boundaries, 10).has_value());
  const WellResult heatflow = model_well(parsed("regime 60 20 heatflow 70\n" + units), options);
  ASSERT_EQ(heatflow.columns.size(), heatflow.horizons.back().path.size());
  for (const auto& h : heatflow.horizons) {
    std::size_t j = heatflow.columns.size() - h.path.size();  // the horizon's first time
    for (std::size_t i = 0; i < h.path.size(); ++i, ++j) {
      ASSERT_EQ(heatflow.columns[j].time_ma, h.path[i].time_ma);
      EXPECT_NEAR(profile_temperature(heatflow.columns[j].boundaries, h.depth_km[i]),
                  h.path[i].temperature_c, 1e-9)
          << h.name << " at " << h.path[i].time_ma;
    }
  }
  const auto& today = heatflow.columns.back().boundaries;
  for (const auto& p : heatflow.profile)
    EXPECT_NEAR(profile_temperature(today, p.depth_km), p.temperature_c, 1e-9);
}

// Each option on a well of one sandstone unit, 1000 m today, surface 20 C,
// 30 C/km: the base's present temperature. With a heat flow q the base is at
// 20 + q / k, k = 3.16^0.570578 x 0.598^0.429422 = 1.546040 W/m/K.
TEST(WellModel, OptionsChangeEveryRegime) {
  const WellFile well = parsed("regime 60 25 40\nregime 20 20 30\nunit A 60 30 1000 sandstone\n");
  struct Case {
    const char* name;
    ModelOptions options;
    double base_c;
  };
  auto with = [](auto set) {
    ModelOptions o;
    set(o);
    return o;
  };
  const Case cases[] = {
      {"as in the file", {}, 50.0},
      {"gradient factor", with([](ModelOptions& o) { o.gradient_factor = 1.5; }), 65.0},
      {"gradient", with([](ModelOptions& o) { o.gradient = 45; }), 65.0},
      {"surface", with([](ModelOptions& o) { o.surface_c = 5; }), 35.0},
      {"heat flow", with([](ModelOptions& o) { o.heatflow = 60; }), 20 + 60 / 1.546040},
      {"heat flow and factor", with([](ModelOptions& o) {
         o.heatflow = 60;
         o.heatflow_factor = 0.5;
       }),
       20 + 30 / 1.546040},
      {"heat flow factor leaves gradients", with([](ModelOptions& o) { o.heatflow_factor = 2; }),
       50.0},
  };
  for (const Case& c : cases) {
    const WellResult result = model_well(well, c.options);
    EXPECT_NEAR(named(result, "base A").path.back().temperature_c, c.base_c, 1e-5) << c.name;
  }
  // The first regime (25 C, 40 C/km) holds before 20 Ma.
  const WellResult result = model_well(well, {});
  EXPECT_NEAR(depth_at(named(result, "base A"), 30), 1.0, 1e-12);
  const auto& base = named(result, "base A");
  for (std::size_t i = 0; i < base.path.size(); ++i)
    if (base.path[i].time_ma == 21) {
      EXPECT_NEAR(base.path[i].temperature_c, 25 + 40 * base.depth_km[i], 1e-9);
    }
}

TEST(WellModel, ErosionThicknessOption) {
  const WellFile well = parsed(
      "regime 100 10 25\nunit A 100 90 1000 shale\nerosion 90 80 300\nunit C 80 0 500 chalk\n");
  ModelOptions options;
  options.compaction = Compaction::none;
  options.erosions = {{1, 500.0}};
  EXPECT_FALSE(check_options(well, options).has_value());
  const WellResult result = model_well(well, options);
  EXPECT_NEAR(depth_at(named(result, "base A"), 90), 1.5, 1e-12);
  options.erosions = {{2, 500.0}};
  ASSERT_TRUE(check_options(well, options).has_value());
  EXPECT_EQ(check_options(well, options)->field, "EROSION");
  // More than A's thickness comes from A's upper part all the same: A was
  // laid down 2500 m thick, and is 1000 m today.
  options.erosions = {{1, 1500.0}};
  EXPECT_FALSE(check_options(well, options).has_value());
  const WellResult thick = model_well(well, options);
  EXPECT_NEAR(depth_at(named(thick, "base A"), 90), 2.5, 1e-12);
  EXPECT_NEAR(depth_at(named(thick, "base A"), 80), 1.0, 1e-12);
  EXPECT_NEAR(named(thick, "base A").depth_km.back(), 1.5, 1e-12);
  // Options that mean nothing.
  ModelOptions both;
  both.gradient = 30;
  both.heatflow = 60;
  ModelOptions zero_factor;
  zero_factor.gradient_factor = 0;
  ModelOptions no_step;
  no_step.max_step_myr = 0;
  for (const auto& [bad, field] : {std::pair{both, "GRADIENT"}, std::pair{zero_factor, "GRADIENT"},
                                   std::pair{no_step, "STEP"}}) {
    ASSERT_TRUE(check_options(well, bad).has_value()) << field;
    EXPECT_EQ(check_options(well, bad)->field, field);
  }
}

// An option thinner than the units the file's erosion removes entirely
// would bring them back into today's column: refused, naming them as the
// file gives them; so is one thicker than all there is, where the file's
// erosion leaves no unit below to cut. Modelled all the same, the erosion
// takes what there is.
TEST(WellModel, ErosionOptionsTheColumnCannotTakeAreRefused) {
  const WellFile bare = parsed(
      "regime 100 10 25\nunit A 100 90 1000 shale\nerosion 90 80 1000\nunit C 80 0 500 chalk\n");
  const struct {
    const WellFile well;
    double thickness;
    const char* error;  // "" when accepted
  } cases[] = {
      {example_well(), 200, ""},
      {example_well(), 5000, ""},
      {example_well(), 199.9,
       "EROSION: erosion 1 removes Scar-Silt (line 21, 200 m) entirely in the well file: it is "
       "200 m or more"},
      {bare, 1000, ""},
      {bare, 999,
       "EROSION: erosion 1 removes A (line 2, 1000 m) entirely in the well file: it is 1000 m or "
       "more"},
      {bare, 1500,
       "line 3, THICKNESS: removes more than there is: 1500 m from the 1000 m laid down before "
       "it"},
  };
  for (const auto& c : cases) {
    ModelOptions options;
    options.erosions = {{1, c.thickness}};
    const auto error = check_options(c.well, options);
    EXPECT_EQ(error ? describe(*error) : "", c.error) << c.thickness;
  }
  ModelOptions too_much;
  too_much.compaction = Compaction::none;
  too_much.erosions = {{1, 1500.0}};
  const WellResult result = model_well(bare, too_much);
  EXPECT_NEAR(depth_at(named(result, "base A"), 80), 0.0, 1e-12);
  EXPECT_NEAR(result.horizons.back().depth_km.back(), 0.5, 1e-12);
}

// Whatever thickness a study gives an erosion, today's column is the
// well's (every horizon and every boundary of the profile at the file's
// depths, the same horizons), and the erosion takes that thickness: the
// base of the column rises by it, at the time, to 1e-9 km.
TEST(WellModel, AnErosionsThicknessLeavesTheColumnFoundToday) {
  const WellFile well = example_well();
  const WellResult file = model_well(well, {});
  const double least = 200, most = 1750;  // Scar-Silt's 200 m; five times the file's 350 m
  for (int i = 0; i <= 40; ++i) {
    const double thickness = least + (most - least) * i / 40;
    ModelOptions options;
    options.erosions = {{1, thickness}};
    ASSERT_FALSE(check_options(well, options)) << thickness;
    const WellResult result = model_well(well, options);
    ASSERT_EQ(result.horizons.size(), file.horizons.size()) << thickness;
    for (std::size_t h = 0; h < file.horizons.size(); ++h) {
      EXPECT_EQ(result.horizons[h].name, file.horizons[h].name);
      EXPECT_EQ(result.horizons[h].present_depth_km, file.horizons[h].present_depth_km);
      EXPECT_NEAR(result.horizons[h].depth_km.back(), file.horizons[h].depth_km.back(), 1e-9)
          << thickness << " " << file.horizons[h].name;
    }
    ASSERT_EQ(result.profile.size(), file.profile.size()) << thickness;
    for (std::size_t p = 0; p < file.profile.size(); ++p)
      EXPECT_NEAR(result.profile[p].depth_km, file.profile[p].depth_km, 1e-9) << thickness;
    const HorizonPath& base = result.horizons.back();
    EXPECT_NEAR(depth_at(base, 118) - depth_at(base, 110), thickness / 1000, 1e-9) << thickness;
  }
}

// Steps of at most 1 Myr: Easy%Ro today and the window times of every
// horizon of the example well are those of 0.05 Myr steps to 0.001 %Ro and
// 0.05 Myr (measured: 1e-5 %Ro and 0.002 Myr).
TEST(WellModel, OneMyrStepsAreFineEnoughForEasyRo) {
  const WellFile well = example_well();
  ModelOptions coarse, fine;
  fine.max_step_myr = 0.05;
  const WellResult a = model_well(well, coarse);
  const WellResult b = model_well(well, fine);
  ASSERT_EQ(a.horizons.size(), b.horizons.size());
  const RoLaw law = ro_laws().front().law;
  for (std::size_t h = 0; h < a.horizons.size(); ++h) {
    const HorizonMaturity ma = horizon_maturity(a.horizons[h].path, law);
    const HorizonMaturity mb = horizon_maturity(b.horizons[h].path, law);
    EXPECT_NEAR(ma.points.back().ro_easy_pct, mb.points.back().ro_easy_pct, 0.001)
        << a.horizons[h].name;
    for (std::size_t k = 0; k < ma.crossings.size(); ++k) {
      ASSERT_EQ(ma.crossings[k].time_ma.has_value(), mb.crossings[k].time_ma.has_value());
      if (ma.crossings[k].time_ma) {
        EXPECT_NEAR(*ma.crossings[k].time_ma, *mb.crossings[k].time_ma, 0.05) << a.horizons[h].name;
      }
    }
  }
}

// A result reused for the same well is refilled in place: no vector moves.
TEST(WellModel, ReusedResultKeepsItsStorage) {
  const WellFile well = example_well();
  ModelOptions options;
  options.probes = true;
  WellResult result;
  model_well(well, options, result);
  const WellResult fresh = model_well(well, options);
  std::vector<const void*> storage;
  for (const auto& h : result.horizons) storage.push_back(h.path.data());
  storage.push_back(result.profile.data());
  options.gradient_factor = 1.2;
  model_well(well, options, result);
  options.gradient_factor = 1.0;
  model_well(well, options, result);
  std::size_t i = 0;
  for (const auto& h : result.horizons) EXPECT_EQ(storage[i++], h.path.data()) << h.name;
  EXPECT_EQ(storage[i], result.profile.data());
  ASSERT_EQ(result.horizons.size(), fresh.horizons.size());
  for (std::size_t h = 0; h < fresh.horizons.size(); ++h) {
    ASSERT_EQ(result.horizons[h].path.size(), fresh.horizons[h].path.size());
    for (std::size_t p = 0; p < fresh.horizons[h].path.size(); ++p) {
      EXPECT_EQ(result.horizons[h].path[p].temperature_c, fresh.horizons[h].path[p].temperature_c);
      EXPECT_EQ(result.horizons[h].depth_km[p], fresh.horizons[h].depth_km[p]);
    }
  }
}

// Every value of two results equal to the bit: paths, probes, today's
// profile and the columns.
void expect_same_result(const WellResult& got, const WellResult& fresh, const std::string& what) {
  const auto same_paths = [&](const std::vector<HorizonPath>& a,
                              const std::vector<HorizonPath>& b) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t h = 0; h < b.size(); ++h) {
      EXPECT_EQ(a[h].name, b[h].name) << what;
      EXPECT_EQ(a[h].present_depth_km, b[h].present_depth_km) << what << " " << b[h].name;
      ASSERT_EQ(a[h].path.size(), b[h].path.size()) << what << " " << b[h].name;
      ASSERT_EQ(a[h].depth_km.size(), b[h].depth_km.size()) << what << " " << b[h].name;
      for (std::size_t p = 0; p < b[h].path.size(); ++p) {
        EXPECT_EQ(a[h].path[p].time_ma, b[h].path[p].time_ma) << what << " " << b[h].name;
        EXPECT_EQ(a[h].path[p].temperature_c, b[h].path[p].temperature_c)
            << what << " " << b[h].name << " at " << b[h].path[p].time_ma;
        EXPECT_EQ(a[h].depth_km[p], b[h].depth_km[p]) << what << " " << b[h].name;
      }
    }
  };
  const auto same_profile = [&](const std::vector<ProfilePoint>& a,
                                const std::vector<ProfilePoint>& b, double time_ma) {
    ASSERT_EQ(a.size(), b.size()) << what << " at " << time_ma;
    for (std::size_t i = 0; i < b.size(); ++i) {
      EXPECT_EQ(a[i].depth_km, b[i].depth_km) << what << " at " << time_ma;
      EXPECT_EQ(a[i].temperature_c, b[i].temperature_c) << what << " at " << time_ma;
    }
  };
  same_paths(got.horizons, fresh.horizons);
  same_paths(got.probes, fresh.probes);
  same_profile(got.profile, fresh.profile, 0);
  ASSERT_EQ(got.columns.size(), fresh.columns.size()) << what;
  for (std::size_t j = 0; j < fresh.columns.size(); ++j) {
    EXPECT_EQ(got.columns[j].time_ma, fresh.columns[j].time_ma) << what;
    same_profile(got.columns[j].boundaries, fresh.columns[j].boundaries, fresh.columns[j].time_ma);
  }
}

// A well of both kinds of regime, two erosions, a hiatus and measured %Ro,
// modelled with probes and columns.
const char* const two_regime_well =
    "regime 150 15 34\nregime 70 10 heatflow 62\n"
    "unit A 150 130 700 sandstone\nunit B 130 110 500 shale:0.6,chalk:0.4\n"
    "unit C 110 100 300 siltstone\nerosion 100 95 450\nhiatus 95 90\n"
    "unit D 90 40 900 chalk\nerosion 40 38 200\nunit E 38 0 1100 shale\n"
    "ro 800 0.4\nro 1500 0.5\nro 2300 0.7\n";

// One result through a run of options: a change of thermal options alone
// keeps the burial of the call before (the workspace builds none), any
// other change builds one, and every result is the same to the bit as a
// fresh model's.
TEST(WellModel, ThermalOptionsKeepTheBurial) {
  const WellFile well = parsed(two_regime_well);
  ModelOptions base;
  base.probes = base.columns = true;
  auto with = [&](auto set) {
    ModelOptions o = base;
    set(o);
    return o;
  };
  struct Case {
    const char* name;
    ModelOptions options;
    bool burial;  // a burial is built
  };
  const Case cases[] = {
      {"as in the file", base, true},
      {"gradient factor", with([](ModelOptions& o) { o.gradient_factor = 1.3; }), false},
      {"heat-flow factor", with([](ModelOptions& o) { o.heatflow_factor = 0.8; }), false},
      {"surface", with([](ModelOptions& o) { o.surface_c = 12; }), false},
      {"one regime's value and another's surface", with([](ModelOptions& o) {
         o.regime_values = {{2, 80}};
         o.regime_surfaces = {{1, 8}};
       }),
       false},
      // No heat flow left: a burial without resistances.
      {"a gradient for every regime", with([](ModelOptions& o) { o.gradient = 30; }), true},
      {"another gradient and a factor", with([](ModelOptions& o) {
         o.gradient = 25;
         o.gradient_factor = 1.1;
       }),
       false},
      {"a heat flow for every regime", with([](ModelOptions& o) { o.heatflow = 70; }), true},
      {"the heat flow and a factor", with([](ModelOptions& o) {
         o.heatflow = 70;
         o.heatflow_factor = 1.2;
       }),
       false},
      {"as in the file again", base, false},
      {"an erosion", with([](ModelOptions& o) {
         o.erosions = {{1, 300.0}};
       }),
       true},
      {"the erosion and a gradient factor", with([](ModelOptions& o) {
         o.erosions = {{1, 300.0}};
         o.gradient_factor = 0.9;
       }),
       false},
      {"back to the file", base, true},
      {"the file's erosion given", with([](ModelOptions& o) {
         o.erosions = {{2, 200.0}};
       }),
       false},
      {"shorter steps", with([](ModelOptions& o) { o.max_step_myr = 0.5; }), true},
      {"no compaction", with([](ModelOptions& o) { o.compaction = Compaction::none; }), true},
      {"no probes", with([](ModelOptions& o) { o.probes = false; }), true},
      {"no columns", with([](ModelOptions& o) { o.columns = false; }), true},
      {"back again", base, true},
  };
  WellResult result;
  for (const Case& c : cases) {
    ASSERT_FALSE(check_options(well, c.options).has_value()) << c.name;
    const std::size_t burials = result.workspace.burials;
    model_well(well, c.options, result);
    EXPECT_EQ(result.workspace.burials - burials, c.burial ? 1U : 0U) << c.name;
    expect_same_result(result, model_well(well, c.options), c.name);
  }
}

// The burial kept is that of one well object: another object, numbers of
// the burial changed in place, or a result whose paths were taken away
// build it again.
TEST(WellModel, KeptBurialIsThatOfTheWell) {
  WellFile well = parsed(two_regime_well);
  const WellFile copy = well;
  ModelOptions options;
  options.probes = true;
  WellResult result;
  model_well(well, options, result);
  struct Case {
    const char* name;
    std::function<void()> change;
    const WellFile& modelled;
  };
  const Case cases[] = {
      {"another object with the same numbers", [] {}, copy},
      {"the first again", [] {}, well},
      {"a unit's thickness changed in place",
       [&] {
         well.units[3].thickness = 950;
         well.units[3].thickness_km = 0.95;
       },
       well},
      {"a regime's age changed in place", [&] { well.regimes[1].age_ma = 65; }, well},
      {"a measured depth changed in place",
       [&] {
         well.ro[1].depth = 1600;
         well.ro[1].depth_km = 1.6;
       },
       well},
      {"paths taken from the result", [&] { result.horizons.clear(); }, well},
  };
  for (const Case& c : cases) {
    c.change();
    const std::size_t burials = result.workspace.burials;
    model_well(c.modelled, options, result);
    EXPECT_EQ(result.workspace.burials - burials, 1U) << c.name;
    expect_same_result(result, model_well(c.modelled, options), c.name);
  }
}

}  // namespace
}  // namespace well
