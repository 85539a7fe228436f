#include "well/model/erosion_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "well/model/tests/test_wells.h"

namespace well {
namespace {

using testing::parsed;

// An erosion as thick as the unit below it, and a hair either side: the
// unit removed whole (gone today, its thickness in the file as deposited),
// or cut and left today with the file's thickness, the erosion stopping in
// it. Today's column shows which: a depth below it is refused, the message
// naming it. A relative allowance of 1e-9 keeps a unit whose thickness the
// erosion matches only after rounding (0.3 - 0.2 = 0.09999999999999998 in
// binary) removed too.
TEST(ErosionPlan, AnErosionAsThickAsAUnit) {
  struct Case {
    const char* name;
    const char* a;  // thickness of A, the oldest unit
    const char* b;  // thickness of B, on A, under the erosion
    const char* erosion;
    std::vector<bool> removed;  // A, B, C (C is laid down after the erosion)
    std::vector<double> cut;
    int stop;
    const char* column;  // today's, in the refusal of a depth below it
  };
  const Case cases[] = {
      {"as thick as B", "400", "100", "100", {false, true, false}, {0, 0, 0}, -1, "(600 m)"},
      {"a hair less", "400", "100", "99.999", {false, false, false}, {0, 99.999, 0}, 1, "(700 m)"},
      {"a hair more", "400", "100", "100.5", {false, true, false}, {0.5, 0, 0}, 0, "(600 m)"},
      {"as thick as A and B", "400", "100", "500", {true, true, false}, {0, 0, 0}, -1, "(200 m)"},
      {"as thick as A and B after rounding",
       "0.1",
       "0.2",
       "0.3",
       {true, true, false},
       {0, 0, 0},
       -1,
       "(200 m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = std::string("regime 100 20 30\nunit A 100 60 ") + c.a +
                             " shale\nunit B 60 50 " + c.b + " shale\nerosion 50 40 " + c.erosion +
                             "\nunit C 40 0 200 shale\n";
    const WellFile well = parsed(text);
    ASSERT_EQ(well.erosions.size(), 1U);
    const std::vector<double> thickness{well.erosions[0].thickness};
    const auto result = plan_erosions(well, thickness);
    ASSERT_TRUE(std::holds_alternative<ErosionPlan>(result));
    const ErosionPlan& plan = std::get<ErosionPlan>(result);
    EXPECT_EQ(plan.unit_removed, c.removed);
    for (std::size_t i = 0; i < c.removed.size(); ++i) {
      EXPECT_EQ(plan.removed_by[i], c.removed[i] ? 0 : -1) << i;
      EXPECT_NEAR(plan.unit_cut[i], c.cut[i], 1e-9) << i;
    }
    EXPECT_EQ(plan.erosion_stop, std::vector<int>{c.stop});
    const auto deeper = parse_well_file(text + "ro 5000 0.5\n");
    ASSERT_TRUE(std::holds_alternative<WellFileError>(deeper));
    EXPECT_NE(std::get<WellFileError>(deeper).message.find(c.column), std::string::npos)
        << describe(std::get<WellFileError>(deeper));
  }
}

}  // namespace
}  // namespace well
