// Thickness conversions, the horizon temperature and the checks made before
// an interval is stored.
#include "burial/history/conversions.h"

#include <gtest/gtest.h>

#include "burial/history/burial_history.h"

namespace burial {
namespace {

// One row of the conversion table; the name is printed when its row fails, since all rows share
// one assertion.
struct ConversionCase {
  const char* name;
  float thickness;
  float shale;
  bool metric;
  bool shale_known;
  float expected_km;
};

// Compares with exact equality, so the long literals are the 32-bit results themselves: rounding
// at another point in the conversion can fail a row. The first row carries a shale value of 9
// while shale_known is false, which shows that the value is then ignored.
TEST(Conversions, ThicknessIsDecompactedThenConvertedToKilometres) {
  const ConversionCase cases[] = {
      {"metric, no shale: unchanged", 1.5f, 9.0f, true, false, 1.5f},
      {"metric, shale 0.5 (unscaled)", 1.0f, 0.5f, true, true, 2.66665005683898925781f},
      {"metric, shale 0.4", 1.0f, 0.4f, true, true, 2.33332014083862304688f},
      {"metric, shale 40 (not a fraction)", 1.0f, 40.0f, true, true, 134.332000732421875f},
      {"feet: 1000 ft", 1000.0f, 0.0f, false, false, 0.30480000376701354980f},
      {"feet: erosion keeps its sign", -1000.0f, 0.0f, false, false, -0.30480000376701354980f},
      {"feet after decompaction", 1000.0f, 0.5f, false, true,
       static_cast<float>(12.0 * static_cast<double>(2.54f) / 100000.0 *
                          static_cast<double>(2666.650146484375f))},
  };
  for (const auto& c : cases) {
    SetupChoices setup;
    setup.metric = c.metric;
    setup.shale_known = c.shale_known;
    // The age takes no part in the conversion, so any value would do.
    const Interval read{.age = 0.0f, .thickness = c.thickness, .shale = c.shale};
    EXPECT_EQ(convert_thickness(setup, read), c.expected_km) << c.name;
  }
}

TEST(Conversions, ConstantsAreThirtyTwoBitAndRoundedOnce) {
  // 3.3333 is the 32-bit value, not 10/3: a shale value of 3 gives
  // 3 × 3.33329987... + 1, not 11.
  EXPECT_EQ(decompact(1.0f, 3.0f), static_cast<float>(3.0 * static_cast<double>(3.3333f) + 1.0));
  EXPECT_NE(decompact(1.0f, 3.0f), 11.0f);
  // 12 × 2.54 / 100000 in double from the 32-bit 2.54, then × thickness.
  const double km_per_foot = 12.0 * static_cast<double>(2.54f) / 100000.0;
  EXPECT_EQ(feet_to_km(3.0f), static_cast<float>(km_per_foot * 3.0));
}

TEST(HorizonTemperature, GradientTimesDepthPlusSurfaceRoundedOnce) {
  // 30 × 1.5 + 20 = 65, which 32 bits hold exactly; the next case uses 0.6, which they do not.
  EXPECT_EQ(horizon_temperature(1.5f, 30.0f, 20.0f), 65.0f);
  EXPECT_EQ(horizon_temperature(0.6f, 30.0f, 20.0f),
            static_cast<float>(30.0 * static_cast<double>(0.6f) + 20.0));
  EXPECT_EQ(horizon_temperature(-1.0f, 30.0f, 20.0f), -10.0f);  // above the surface
}

// Covers the order test first, then the limit on entered intervals, both on the same history.
TEST(IntervalCheck, TimesRunFromOldToYoungAndTheLastRowIsKept) {
  BurialHistory history;
  EXPECT_FALSE(history.older_than_last(500.0f));  // first interval: any time
  // Only the time matters here, so thickness, gradient and surface temperature stay 0.
  history.add_interval_row(100.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FALSE(history.older_than_last(100.0f));  // equal times are allowed
  EXPECT_FALSE(history.older_than_last(99.99f));
  EXPECT_TRUE(history.older_than_last(100.01f));
  EXPECT_EQ(history.last_time(), 100.0f);

  // Fills up to one row below the limit, counting the row already stored at 100. The repeated time
  // of 1.0 is in order, as equal times are. The next add must then turn full() from false to true
  // while one row of the table is still free.
  while (history.table().npoints < tti::HistoryTable::capacity - 2) {
    history.add_interval_row(1.0f, 0.0f, 0.0f, 0.0f);
  }
  EXPECT_FALSE(history.full());
  history.add_interval_row(1.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(history.table().npoints, tti::HistoryTable::capacity - 1);
  EXPECT_TRUE(history.full());
}

}  // namespace
}  // namespace burial
