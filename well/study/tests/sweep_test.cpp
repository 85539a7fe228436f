// Sweeps of one and two parameters: the same sweep.csv and misfit.csv
// whatever the number of threads, shards that add up to the whole, rows
// that are the window times and present-day values of each model with the
// misfit of its measurements, and the least misfit where the data came
// from.
#include "well/study/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text/number_text.h"
#include "well/cli/outputs.h"
#include "well/model/calibration.h"
#include "well/study/sweep_rows.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::istringstream in(text + separator);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  return fields;
}

// The records of a CSV text after its header, without their line ends,
// each split at its commas (no field of these wells is quoted).
std::vector<std::vector<std::string>> records(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    out.push_back(split(line, ','));
  }
  return out;
}

struct SweepFiles {
  std::string sweep, misfit;
  SweepOutcome outcome;
};

class SweepTest : public ::testing::Test {
 protected:
  SweepFiles sweep(const char* spec_text, unsigned threads, Shard shard = {1, 1},
                   bool keep = false) const {
    const auto spec = std::get<SweepSpec>(parse_sweep_spec(spec_text));
    SweepRun run = sweep_run(spec, shard, threads);
    run.keep_misfits = keep;
    std::ostringstream out, misfit_out;
    SweepFiles files;
    files.outcome = run_sweep(file, options, RoLaw::waples_1980, run, out, &misfit_out);
    files.sweep = out.str();
    files.misfit = misfit_out.str();
    return files;
  }

  // Every kind of measurement, so that misfit.csv has each of its parts.
  WellFile file = testing::parse_well(std::string(testing::gradient_well) +
                                      "ro 2000 0.6\nro 2800 0.9\ntemperature 3000 100\n"
                                      "bht 2500 80 10\n");
  ModelOptions options;
};

TEST_F(SweepTest, OneThreadAndManyThreadsWriteTheSameBytes) {
  for (const char* spec : {"gradient=0.8:1.4:0.01", "erosion:1=0:1000:25", "surface=5:25:0.5",
                           "gradient=0.9:1.2:0.05,erosion:1=0:600:50"}) {
    const SweepFiles one = sweep(spec, 1);
    ASSERT_GT(std::count(one.misfit.begin(), one.misfit.end(), '\n'), 20) << spec;
    for (unsigned threads : {2u, 7u, 32u}) {
      const SweepFiles many = sweep(spec, threads);
      EXPECT_EQ(many.sweep, one.sweep) << spec << " on " << threads;
      EXPECT_EQ(many.misfit, one.misfit) << spec << " on " << threads;
      EXPECT_EQ(many.outcome.best, one.outcome.best) << spec << " on " << threads;
    }
  }
}

TEST_F(SweepTest, ShardsConcatenatedWithoutTheirHeadersEqualTheWholeSweep) {
  // 31 values; 4 x 7 = 28 points.
  for (const char* spec : {"gradient=0.8:1.1:0.01", "gradient=0.9:1.2:0.1,erosion:1=0:600:100"}) {
    const SweepFiles whole = sweep(spec, 4);
    for (std::size_t parts : {1u, 2u, 3u, 7u, 28u, 40u}) {
      SweepFiles joined;
      for (std::size_t k = 1; k <= parts; ++k) {
        const SweepFiles part = sweep(spec, 3, Shard{k, parts});
        for (auto [text, into] :
             {std::pair{&part.sweep, &joined.sweep}, std::pair{&part.misfit, &joined.misfit}}) {
          const std::size_t header = text->find("\r\n") + 2;
          if (k == 1) *into = text->substr(0, header);
          ASSERT_EQ(text->substr(0, header), into->substr(0, header));
          *into += text->substr(header);
        }
      }
      EXPECT_EQ(joined.sweep, whole.sweep) << spec << " in " << parts << " shards";
      EXPECT_EQ(joined.misfit, whole.misfit) << spec << " in " << parts << " shards";
    }
  }
}

TEST_F(SweepTest, EachPointsRowsAreItsWindowsAndTodayInHorizonsCsvWithItsMisfit) {
  const SweepFiles files = sweep("gradient@1=30:36:3,erosion:1=100:300:100", 2);
  ASSERT_TRUE(files.sweep.starts_with(
      "parameter,value,parameter_2,value_2,horizon,measure,threshold,time_ma,ro_easy_pct,"
      "temperature_c,misfit\r\n"));
  ASSERT_TRUE(files.misfit.starts_with(
      "gradient@1,erosion:1,misfit,misfit_ro,misfit_temperature,misfit_bht\r\n"));

  // The plain model of the point (33 C/km in the first regime, 200 m
  // eroded), as burial-well writes its windows.csv and horizons.csv.
  ModelOptions point = options;
  point.regime_values = {{1, 33.0}};
  point.erosions = {{1, 200.0}};
  std::vector<Horizon> horizons;
  std::vector<HorizonMaturity> maturity;
  for (const HorizonPath& path : model_well(file, point).horizons) {
    horizons.push_back({path.name, path.path, {}, Precision::double_precision});
    horizons.back().depth_km.assign(path.depth_km.begin(), path.depth_km.end());
    maturity.push_back(horizon_maturity(path.path, RoLaw::waples_1980));
  }
  std::map<std::string, std::vector<std::string>> today;  // horizons.csv's last row of each
  for (auto& row : records(horizons_csv(horizons, maturity))) today[row[0]] = row;
  const auto windows = records(windows_csv(horizons, maturity));
  ASSERT_EQ(today.size(), 6u);

  // Its misfit, from a model of its own.
  const Misfit expected = misfit(file, point, RoLaw::waples_1980);
  std::vector<std::string> misfit_row;
  for (auto& row : records(files.misfit))
    if (row[0] == "33" && row[1] == "200") misfit_row = row;
  ASSERT_EQ(misfit_row.size(), 6u);
  const auto near = [](const std::string& text, double want, double within) {
    return std::abs(std::stod(text) - want) <= within;
  };
  EXPECT_TRUE(near(misfit_row[2], expected.combined, 1e-9 * expected.combined)) << misfit_row[2];
  EXPECT_TRUE(near(misfit_row[3], expected.ro, 1e-9 * expected.ro + 1e-12));
  EXPECT_TRUE(near(misfit_row[4], expected.temperature, 1e-9 * expected.temperature + 1e-12));
  EXPECT_TRUE(near(misfit_row[5], expected.bht, 1e-9 * expected.bht + 1e-12));

  std::size_t rows = 0;
  for (const auto& row : records(files.sweep)) {
    ASSERT_EQ(row.size(), 11u);
    if (row[1] != "33" || row[3] != "200") continue;
    EXPECT_EQ(row[0], "gradient@1");
    EXPECT_EQ(row[2], "erosion:1");
    // The windows.csv record of the horizon and threshold, as it is.
    ASSERT_LT(rows, windows.size());
    EXPECT_EQ(std::vector<std::string>(row.begin() + 4, row.begin() + 8), windows[rows]);
    // Today's Easy%Ro (6 decimals) and temperature (every digit, the model
    // with probes at the measured depths) as horizons.csv has them.
    const std::vector<std::string>& last = today.at(row[4]);
    EXPECT_TRUE(near(row[8], std::stod(last[5]), 0.5e-6 + 1e-12)) << row[4] << ": " << row[8];
    EXPECT_TRUE(near(row[9], std::stod(last[3]), 1e-9 * std::abs(std::stod(last[3]))))
        << row[4] << ": " << row[9] << " against " << last[3];
    EXPECT_EQ(row[10], misfit_row[2]);
    ++rows;
  }
  EXPECT_EQ(rows, windows.size());
}

TEST_F(SweepTest, AWellWithoutMeasurementsHasAnEmptyMisfitAndNoMisfitCsv) {
  file = testing::parse_well(testing::gradient_well);
  const SweepFiles files = sweep("gradient=1:1.2:0.1,surface=10:12:2", 2);
  EXPECT_EQ(files.misfit, "");
  EXPECT_FALSE(files.outcome.best);
  const auto rows = records(files.sweep);
  ASSERT_EQ(rows.size(), 3u * 2u * 6u * 10u);  // points, horizons, thresholds
  for (const auto& row : rows) {
    EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(row.back(), "");
  }
  // Only the %Ro measured: the temperature parts are empty.
  file = testing::parse_well(std::string(testing::gradient_well) + "ro 2000 0.6\n");
  for (const auto& row : records(sweep("gradient=1:1.2:0.1", 2).misfit)) {
    ASSERT_EQ(row.size(), 5u);
    EXPECT_NE(row[1], "");
    EXPECT_EQ(row[2], row[1]);  // the misfit is its %Ro part
    EXPECT_EQ(row[3], "");
    EXPECT_EQ(row[4], "");
  }
}

TEST_F(SweepTest, TheLeastMisfitIsAtThePointThatMadeNoiseFreeData) {
  // Measurements made by the model with a gradient factor of 1.1 and 450 m
  // eroded, the %Ro said to be good to 1 % (the erosion moves it little).
  ModelOptions truth;
  truth.gradient_factor = 1.1;
  truth.erosions = {{1, 450.0}};
  file = testing::parse_well(testing::with_measurements_of(testing::gradient_well, truth, "0.01"));
  const SweepFiles files = sweep("gradient=0.9:1.3:0.05,erosion:1=0:900:50", 6, {1, 1}, true);
  ASSERT_TRUE(files.outcome.best);
  const SweepSpec spec =
      std::get<SweepSpec>(parse_sweep_spec("gradient=0.9:1.3:0.05,erosion:1=0:900:50"));
  EXPECT_EQ(sweep_point(spec, *files.outcome.best), (SweepPoint{1.1, 450}));
  // The data printed to 9 digits: a misfit of rounding only.
  EXPECT_LT(files.outcome.best_misfit, 1e-6);
  // misfit.csv's least row is the same point, and every misfit kept is its
  // row's, in order.
  const auto rows = records(files.misfit);
  ASSERT_EQ(rows.size(), sweep_point_count(spec));
  ASSERT_EQ(files.outcome.misfits.size(), rows.size());
  std::size_t least = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (std::stod(rows[i][2]) < std::stod(rows[least][2])) least = i;
    EXPECT_EQ(rows[i][2], text::shortest_text(files.outcome.misfits[i])) << i;
  }
  EXPECT_EQ(rows[least][0], "1.1");
  EXPECT_EQ(rows[least][1], "450");
  // Its neighbours along the erosion are felt: worse by more than rounding.
  EXPECT_GT(files.outcome.misfits[*files.outcome.best - 1], 100 * files.outcome.best_misfit);
  EXPECT_GT(files.outcome.misfits[*files.outcome.best + 1], 100 * files.outcome.best_misfit);
}

TEST_F(SweepTest, TheBestPointIsTold) {
  const auto spec = std::get<SweepSpec>(parse_sweep_spec("gradient=1:1.2:0.1,erosion:1=0:100:50"));
  SweepOutcome outcome;
  outcome.best = 7;  // gradient 1.2, erosion 50 m
  outcome.best_misfit = 3.91234;
  const SweepRun whole = sweep_run(spec, {1, 1}, 1);
  EXPECT_EQ(sweep_report(file, whole, {1, 1}, outcome, "misfit.csv"),
            "Best of the sweep: gradient 1.2, erosion:1 50 m (misfit 3.912; 9 models, the "
            "surface in misfit.csv)\n");
  const SweepRun part = sweep_run(spec, {2, 3}, 1);
  EXPECT_EQ(sweep_report(file, part, {2, 3}, outcome, "misfit.csv"),
            "Best of shard 2/3 of the sweep: gradient 1.2, erosion:1 50 m (misfit 3.912; 3 "
            "models, the surface in misfit.csv)\n");
  const auto one = std::get<SweepSpec>(parse_sweep_spec("surface@2=4:6:1"));
  outcome.best = 1;
  EXPECT_EQ(sweep_report(file, sweep_run(one, {1, 1}, 1), {1, 1}, outcome, "misfit.csv"),
            "Best of the sweep: surface@2 5 C (misfit 3.912; 3 models, the curve in "
            "misfit.csv)\n");
  EXPECT_EQ(sweep_report(file, sweep_run(one, {1, 1}, 1), {1, 1}, SweepOutcome{}, "misfit.csv"),
            "Best of the sweep: none, no model gives a misfit that is a number (3 models)\n");
}

TEST_F(SweepTest, AnEmptyShardWritesTheHeadersAlone) {
  const SweepFiles files = sweep("gradient=1:1.1:0.1", 2, Shard{3, 3});
  EXPECT_EQ(files.sweep,
            "parameter,value,horizon,measure,threshold,time_ma,ro_easy_pct,temperature_c,"
            "misfit\r\n");
  EXPECT_EQ(files.misfit, "gradient,misfit,misfit_ro,misfit_temperature,misfit_bht\r\n");
  EXPECT_FALSE(files.outcome.best);
}

TEST_F(SweepTest, ProgressIsToldOnTheCallingThreadUpToTheLastModel) {
  const auto spec = std::get<SweepSpec>(parse_sweep_spec("gradient=0.8:1.2:0.01"));
  std::vector<std::size_t> told;
  SweepRun run = sweep_run(spec, {1, 1}, 4);
  run.progress = [&](std::size_t done, double) { told.push_back(done); };
  std::ostringstream out;
  run_sweep(file, options, RoLaw::waples_1980, run, out);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), run.size());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

}  // namespace
}  // namespace well::study
