// The meuse data set of R's sp and gstat's answers on it (gstat_meuse.R,
// run once for a suite in a scratch directory): the fixture of the tests
// that hold ours against gstat's. GSTAT_SCRIPT names the script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "spatial/points.h"
#include "spatial/tests/gridding_fixtures.h"
#include "testing/scratch_dir.h"

namespace spatial::testing {

inline constexpr const char* rscript = "/usr/bin/Rscript";
// The neighbourhood of kriging and inverse distance in both: the nearest 20.
inline constexpr int gstat_neighbours = 20;

// R runs once for the suite; each test reads its files.
class GstatAgreement : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScratchDir("gridding-gstat");
    if (!installed(rscript)) {
      skip_ = "R is not installed (Debian: r-base-core)";
      return;
    }
    const int status =
        run(rscript, {GSTAT_SCRIPT, dir_->path().string(), std::to_string(gstat_neighbours)},
            dir_->path());
    if (status != 0) {
      const std::string err = dir_->read("err.txt");
      if (err.find("there is no package") != std::string::npos)
        skip_ = "R's gstat or sp is missing (Debian: r-cran-gstat r-cran-sp): " + err;
      else
        failure_ = "the R script failed (" + std::to_string(status) + "): " + err;
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(failure_.empty()) << failure_;
    const auto table = read_csv(dir_->path() / "meuse.csv");
    for (std::size_t i = 0; i < table.at("x").size(); ++i)
      points_.push_back({table.at("x")[i], table.at("y")[i], table.at("z")[i]});
  }
  static std::filesystem::path file(const char* name) { return dir_->path() / name; }

  static inline ScratchDir* dir_ = nullptr;
  static inline std::string skip_, failure_;
  Points points_;
};

}  // namespace spatial::testing
