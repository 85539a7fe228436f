// The burial path: depth, horizon temperature, BURIAL.DAT records and rows
// of the history table.
#include "burial/history/burial_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "burial/burial_records.h"
#include "burial/formats.h"
#include "burial/history/units.h"
#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"

namespace burial {
namespace {

// Each test starts with a fresh scratch directory, an open BURIAL.DAT and an empty history, under
// a surface temperature of 20 and a gradient of 30 per kilometre.
class BurialPath : public ::testing::Test {
 protected:
  BurialPath() : io_(keyboard_, screen_, {}, dir_.path()) {
    fmtio::open_unit(io_, burial_unit, "BURIAL.DAT", fmtio::OpenMode::new_file);
    regime_.surface_temp = 20.0f;
    regime_.gradient = 30.0f;
  }

  void add(float age, float thickness_km) {
    add_interval(io_, formats_, regime_, age, thickness_km, history_);
  }

  // Closes the unit first so that the file is complete when it is read; add() belongs before this
  // call.
  std::string burial_dat() {
    fmtio::close_unit(io_, burial_unit);
    return dir_.read("BURIAL.DAT");
  }

  // The directory and the two streams stand before io_, which is built from them, because members
  // are constructed in declaration order.
  ScratchDir dir_;
  std::istringstream keyboard_;
  std::ostringstream screen_;
  fmtio::Io io_;
  const Formats formats_;
  ThermalRegime regime_;
  BurialHistory history_;
};

TEST_F(BurialPath, OneMetricIntervalGivesOneRecordAndOneRow) {
  add(100.0f, 1.5f);
  EXPECT_EQ(burial_dat(), "     100.00     1.5000\r\n");
  ASSERT_EQ(history_.table().npoints, 1);
  EXPECT_EQ(history_.table().time[0], 100.0f);
  // 20 + 30 * 1.5 = 65.
  EXPECT_EQ(history_.table().temp[0], 65.0f);
  EXPECT_EQ(history_.depth(), 1.5f);
  EXPECT_EQ(history_.last_temp(), 65.0f);
  EXPECT_EQ(screen_.str(), "");
}

TEST_F(BurialPath, DepthAccumulatesAndGoesBelowTheSurface) {
  add(100.0f, 0.25f);
  add(90.0f, 0.75f);
  add(80.0f, -0.4f);
  add(70.0f, -1.35f);
  // The running depths are .25, 1.0, .6 and -.75; values below one print without a leading zero.
  EXPECT_EQ(burial_dat(),
            "     100.00      .2500\r\n"
            "      90.00     1.0000\r\n"
            "      80.00      .6000\r\n"
            "      70.00     -.7500\r\n");
  ASSERT_EQ(history_.table().npoints, 4);
  // Written as 1.0f - 0.4f, the same step as in the running depth, so that the exact comparison
  // meets the same float rounding.
  EXPECT_EQ(history_.table().temp[2], horizon_temperature(1.0f - 0.4f, 30.0f, 20.0f));
  EXPECT_LT(history_.table().temp[3], 20.0f);  // above the surface: colder than it
}

TEST_F(BurialPath, RegimeChangeAffectsOnlyLaterRows) {
  add(100.0f, 1.0f);
  regime_.surface_temp = 10.0f;
  regime_.gradient = 50.0f;
  add(50.0f, 1.0f);
  ASSERT_EQ(history_.table().npoints, 2);
  // Row 0 keeps 20 + 30 * 1 = 50; row 1 takes the whole depth of 2 km at the new values, 10 + 50 *
  // 2 = 110.
  EXPECT_EQ(history_.table().temp[0], 50.0f);
  EXPECT_EQ(history_.table().temp[1], 110.0f);
}

TEST_F(BurialPath, PresentDayPointIsAtTheSurfaceWithTheLastSurfaceTemperature) {
  add(10.0f, 2.0f);
  regime_.surface_temp = 15.0f;
  add_present_day(io_, formats_, regime_, history_);
  EXPECT_EQ(burial_dat(), "      10.00     2.0000\r\n        .00      .0000\r\n");
  ASSERT_EQ(history_.table().npoints, 2);
  EXPECT_EQ(history_.table().time[1], 0.0f);
  EXPECT_EQ(history_.table().temp[1], 15.0f);
  EXPECT_EQ(history_.depth(), 2.0f);  // the depth itself is left as it was
}

TEST_F(BurialPath, NothingEnteredLeavesAnEmptyFile) {
  EXPECT_EQ(burial_dat(), "");
  EXPECT_EQ(history_.table().npoints, 0);
}

TEST_F(BurialPath, WideValuesPrintAsAsterisks) {
  add(123456789.0f, 1.0e7f);
  // 123456789 with two decimals needs 12 characters and 1.0e7 with four needs 13, so neither fits
  // its field of ten.
  EXPECT_EQ(burial_dat(), " ********** **********\r\n");
}

TEST_F(BurialPath, AFullTableTakesNoFurtherRow) {
  // The last row is kept for the present day: one rule for every caller.
  for (int i = 0; i < BurialHistory::max_intervals; ++i) add(200.0f - static_cast<float>(i), 0.01f);
  EXPECT_TRUE(history_.full());
  EXPECT_EQ(history_.table().npoints, BurialHistory::max_intervals);
  add(1.0f, 1.0f);
  EXPECT_EQ(history_.table().npoints, BurialHistory::max_intervals);
  add_present_day(io_, formats_, regime_, history_);
  // The first call took the reserved row; this one finds no room and must leave the count alone.
  add_present_day(io_, formats_, regime_, history_);
  EXPECT_EQ(history_.table().npoints, tti::HistoryTable::capacity);
  // The 99 intervals run from 200 down to 102, so row 98 still holds the last of them and row 99
  // the present day.
  EXPECT_EQ(history_.table().time[tti::HistoryTable::capacity - 2], 102.0f);
  EXPECT_EQ(history_.table().time[tti::HistoryTable::capacity - 1], 0.0f);
}

}  // namespace
}  // namespace burial
