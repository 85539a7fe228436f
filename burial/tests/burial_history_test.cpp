// The burial path: depth, horizon temperature, BURIAL.DAT records and rows
// of the history table.
#include "burial_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fmtio/fmtio.h"
#include "formats.h"
#include "scratch_dir.h"
#include "units.h"

namespace burial {
namespace {

class BurialHistory : public ::testing::Test {
 protected:
  BurialHistory() : io_(keyboard_, screen_, {}, dir_.path()) {
    fmtio::open_unit(io_, burial_unit, "BURIAL.DAT", fmtio::OpenMode::new_file);
    state_.surface_temp = 20.0f;
    state_.gradient = 30.0f;
  }

  void add(float age, float thickness_km) {
    state_.age = age;
    state_.thickness = thickness_km;
    add_interval(io_, formats_, state_, history_);
  }

  std::string burial_dat() {
    fmtio::close_unit(io_, burial_unit);
    return dir_.read("BURIAL.DAT");
  }

  ScratchDir dir_;
  std::istringstream keyboard_;
  std::ostringstream screen_;
  fmtio::Io io_;
  const Formats formats_;
  BurialState state_;
  HistoryTable history_;
};

TEST_F(BurialHistory, OneMetricIntervalGivesOneRecordAndOneRow) {
  add(100.0f, 1.5f);
  EXPECT_EQ(burial_dat(), "     100.00     1.5000\r\n");
  ASSERT_EQ(history_.npoints, 1);
  EXPECT_EQ(history_.time[0], 100.0f);
  EXPECT_EQ(history_.temp[0], 65.0f);
  EXPECT_EQ(state_.depth, 1.5f);
  EXPECT_EQ(state_.horizon_temp, 65.0f);
  EXPECT_EQ(screen_.str(), "");
}

TEST_F(BurialHistory, DepthAccumulatesAndGoesBelowTheSurface) {
  add(100.0f, 0.25f);
  add(90.0f, 0.75f);
  add(80.0f, -0.4f);
  add(70.0f, -1.35f);
  EXPECT_EQ(burial_dat(),
            "     100.00      .2500\r\n"
            "      90.00     1.0000\r\n"
            "      80.00      .6000\r\n"
            "      70.00     -.7500\r\n");
  ASSERT_EQ(history_.npoints, 4);
  EXPECT_EQ(history_.temp[2], horizon_temperature(1.0f - 0.4f, 30.0f, 20.0f));
  EXPECT_LT(history_.temp[3], 20.0f);  // above the surface: colder than it
}

TEST_F(BurialHistory, RegimeChangeAffectsOnlyLaterRows) {
  add(100.0f, 1.0f);
  state_.surface_temp = 10.0f;
  state_.gradient = 50.0f;
  add(50.0f, 1.0f);
  ASSERT_EQ(history_.npoints, 2);
  EXPECT_EQ(history_.temp[0], 50.0f);
  EXPECT_EQ(history_.temp[1], 110.0f);
}

TEST_F(BurialHistory, PresentDayPointIsAtTheSurfaceWithTheLastSurfaceTemperature) {
  add(10.0f, 2.0f);
  state_.surface_temp = 15.0f;
  add_present_day(io_, formats_, state_, history_);
  EXPECT_EQ(burial_dat(), "      10.00     2.0000\r\n        .00      .0000\r\n");
  ASSERT_EQ(history_.npoints, 2);
  EXPECT_EQ(history_.time[1], 0.0f);
  EXPECT_EQ(history_.temp[1], 15.0f);
  EXPECT_EQ(state_.depth, 2.0f);  // the depth itself is left as it was
}

TEST_F(BurialHistory, NothingEnteredLeavesAnEmptyFile) {
  EXPECT_EQ(burial_dat(), "");
  EXPECT_EQ(history_.npoints, 0);
}

TEST_F(BurialHistory, WideValuesPrintAsAsterisks) {
  add(123456789.0f, 1.0e7f);
  EXPECT_EQ(burial_dat(), " ********** **********\r\n");
}

TEST_F(BurialHistory, AFullTableTakesNoFurtherRow) {
  for (int i = 0; i < HistoryTable::capacity; ++i) add(200.0f - static_cast<float>(i), 0.01f);
  EXPECT_EQ(history_.npoints, HistoryTable::capacity);
  add(1.0f, 1.0f);
  add_present_day(io_, formats_, state_, history_);
  EXPECT_EQ(history_.npoints, HistoryTable::capacity);
  EXPECT_EQ(history_.time[HistoryTable::capacity - 1], 101.0f);
}

}  // namespace
}  // namespace burial
