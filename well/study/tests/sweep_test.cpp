// Sweeps: the same sweep.csv whatever the number of threads, shards that
// add up to the whole, and rows that are the window times of each model.
#include "well/study/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "well/cli/outputs.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

class SweepTest : public ::testing::Test {
 protected:
  std::string sweep(const char* spec_text, unsigned threads, Shard shard = {1, 1}) const {
    const auto spec = std::get<SweepSpec>(parse_sweep_spec(spec_text));
    const SweepRun run = sweep_run(spec, shard, threads);
    std::ostringstream out;
    run_sweep(file, options, RoLaw::waples_1980, run, out);
    return out.str();
  }

  WellFile file = testing::parse_well(testing::gradient_well);
  ModelOptions options;
};

TEST_F(SweepTest, OneThreadAndManyThreadsWriteTheSameBytes) {
  for (const char* spec : {"gradient=20:45:0.25", "erosion:1=0:1000:25", "surface=5:25:0.5"}) {
    const std::string one = sweep(spec, 1);
    for (unsigned threads : {2u, 7u, 32u}) EXPECT_EQ(sweep(spec, threads), one) << spec;
  }
}

TEST_F(SweepTest, ShardsConcatenatedWithoutTheirHeadersEqualTheWholeSweep) {
  const char* spec = "gradient=25:40:0.5";  // 31 values
  const std::string whole = sweep(spec, 4);
  for (std::size_t parts : {1u, 2u, 3u, 7u, 31u, 40u}) {
    const std::string header = std::string(sweep_csv_header) + "\r\n";
    std::string joined = header;
    for (std::size_t k = 1; k <= parts; ++k) {
      const std::string part = sweep(spec, 3, Shard{k, parts});
      ASSERT_TRUE(part.starts_with(header));
      joined += part.substr(header.size());
    }
    EXPECT_EQ(joined, whole) << parts << " shards";
  }
}

TEST_F(SweepTest, EachValuesRowsAreTheWindowsCsvOfItsOwnModelAfterParameterAndValue) {
  const std::string text = sweep("gradient@1=30:36:3", 2);
  // windows.csv of a model with every gradient 33 C/km, as burial-well
  // writes it, each record after "gradient,33,".
  ModelOptions at_33 = options;
  at_33.regime_values = {{1, 33.0}};
  std::vector<Horizon> horizons;
  std::vector<HorizonMaturity> maturity;
  for (const HorizonPath& path : model_well(file, at_33).horizons) {
    horizons.push_back({path.name, path.path, {}, Precision::double_precision});
    horizons.back().depth_km.assign(path.depth_km.begin(), path.depth_km.end());
    maturity.push_back(horizon_maturity(path.path, RoLaw::waples_1980));
  }
  const std::string windows = windows_csv(horizons, maturity);
  std::string expected;
  for (std::size_t at = windows.find("\r\n") + 2; at < windows.size();) {
    const std::size_t end = windows.find("\r\n", at) + 2;
    expected += "gradient@1,33," + windows.substr(at, end - at);
    at = end;
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_NE(text.find(expected), std::string::npos);
  // Three values, the same number of records each, after the header.
  const std::size_t records = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  EXPECT_EQ(records,
            1 + 3 * static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n')));
}

TEST_F(SweepTest, AnEmptyShardWritesTheHeaderAlone) {
  EXPECT_EQ(sweep("gradient=30:31:1", 2, Shard{3, 3}), std::string(sweep_csv_header) + "\r\n");
}

TEST_F(SweepTest, ProgressIsToldOnTheCallingThreadUpToTheLastModel) {
  const auto spec = std::get<SweepSpec>(parse_sweep_spec("gradient=20:40:0.5"));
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
