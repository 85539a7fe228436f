#include "well/model/erosion_plan.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "text/number_text.h"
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

constexpr double none = std::numeric_limits<double>::infinity();

// A (400) and B (100) under the first erosion, C (500) between the two, D
// after the second; the erosions as thick as the file gives them.
WellFile two_erosions(const std::vector<double>& file) {
  return parsed(
      "regime 100 20 30\nunit A 100 60 400 shale\nunit B 60 50 100 shale\nerosion 50 45 " +
      text::shortest_text(file[0]) + "\nunit C 45 30 500 shale\nerosion 30 20 " +
      text::shortest_text(file[1]) + "\nunit D 20 0 200 shale\n");
}

// A thickness given by an option moves no unit between gone and found
// today: the units removed entirely and the unit the erosion stops in are
// those of the file's thickness; the option sets only how much the stop
// unit's upper part loses (the thickness less the units removed), or,
// where the file's erosion ends at a unit boundary, how much the next unit
// down loses. Of two erosions, the second takes its units as the file has
// them whatever the first is given.
TEST(ErosionPlan, AnOptionsThicknessKeepsTheFilesColumn) {
  struct Case {
    const char* name;
    std::vector<double> file, given;
    const char* removed;      // A, B, C, D: x gone today
    std::vector<double> cut;  // A, B, C, D
    std::vector<int> stop;
  };
  const Case cases[] = {
      {"the file's own", {250, 0}, {250, 0}, "-x--", {150, 0, 0, 0}, {0, -1}},
      {"more than the file's", {250, 0}, {900, 0}, "-x--", {800, 0, 0, 0}, {0, -1}},
      {"less than the file's", {250, 0}, {130, 0}, "-x--", {30, 0, 0, 0}, {0, -1}},
      {"the units removed alone", {250, 0}, {100, 0}, "-x--", {0, 0, 0, 0}, {-1, -1}},
      // Refused by check_options; the column is still the file's.
      {"less than those", {250, 0}, {60, 0}, "-x--", {0, 0, 0, 0}, {-1, -1}},
      {"covering what the file's cuts", {50, 0}, {300, 0}, "----", {0, 300, 0, 0}, {1, -1}},
      {"nothing in the file", {0, 0}, {120, 0}, "----", {0, 120, 0, 0}, {1, -1}},
      {"the file's ends at a boundary", {100, 0}, {100, 0}, "-x--", {0, 0, 0, 0}, {-1, -1}},
      {"past that boundary", {100, 0}, {350, 0}, "-x--", {250, 0, 0, 0}, {0, -1}},
      // The first ends at B's base, the second takes C and A whole: given
      // more, the first cuts A, which the second still removes.
      {"cut, then removed", {100, 900}, {250, 900}, "xxx-", {150, 0, 0, 0}, {0, -1}},
      // The first cuts A; the second takes C and stops in A, cut earlier.
      {"two in one unit", {150, 600}, {150, 700}, "-xx-", {50 + 200, 0, 0, 0}, {0, 0}},
      {"the earlier given more", {150, 600}, {1000, 600}, "-xx-", {900 + 100, 0, 0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WellFile well = two_erosions(c.file);
    const auto result = plan_erosions(well, c.given);
    ASSERT_TRUE(std::holds_alternative<ErosionPlan>(result))
        << describe(std::get<WellFileError>(result));
    const ErosionPlan& plan = std::get<ErosionPlan>(result);
    for (std::size_t i = 0; i < c.cut.size(); ++i) {
      EXPECT_EQ(plan.unit_removed[i], c.removed[i] == 'x') << i;
      EXPECT_NEAR(plan.unit_cut[i], c.cut[i], 1e-9) << i;
    }
    EXPECT_EQ(plan.erosion_stop, c.stop);
  }
  // The least an erosion may be given, the units it removes entirely; the
  // most, unbounded while a unit remains to cut.
  const struct {
    std::vector<double> file, least, most;
  } limits[] = {
      {{250, 0}, {100, 0}, {none, none}},
      {{50, 0}, {0, 0}, {none, none}},
      {{100, 900}, {100, 900}, {none, 900}},
      {{150, 600}, {100, 500}, {none, none}},
  };
  for (const auto& l : limits) {
    const auto result = plan_erosions(two_erosions(l.file), l.file);
    ASSERT_TRUE(std::holds_alternative<ErosionPlan>(result));
    EXPECT_EQ(std::get<ErosionPlan>(result).erosion_least, l.least) << l.file[0];
    EXPECT_EQ(std::get<ErosionPlan>(result).erosion_most, l.most) << l.file[0];
  }
}

// With no unit below the ones the file's erosion removes entirely, there
// is nowhere for more to come from; and an erosion's least is named with
// the units it removes, as the file gives them.
TEST(ErosionPlan, AnErosionOfEverythingTakesNoMore) {
  const WellFile well = parsed(
      "units ft\nregime 100 20 30\nunit A 100 60 400 shale\nunit B 60 50 100 shale\n"
      "erosion 50 40 500\nunit C 40 0 200 shale\n");
  for (const double given : {500.0, 500.0 * (1 + 1e-10)}) {
    const auto result = plan_erosions(well, std::vector<double>{given});
    ASSERT_TRUE(std::holds_alternative<ErosionPlan>(result)) << given;
    const ErosionPlan& plan = std::get<ErosionPlan>(result);
    EXPECT_EQ(plan.erosion_least, std::vector<double>{500});
    EXPECT_EQ(plan.erosion_most, std::vector<double>{500});
    EXPECT_EQ(least_erosion_text(well, plan, 0),
              "erosion 1 removes B (line 4, 100 ft) and A (line 3, 400 ft) entirely in the well "
              "file: it is 500 ft or more");
  }
  const auto more = plan_erosions(well, std::vector<double>{501});
  ASSERT_TRUE(std::holds_alternative<WellFileError>(more));
  EXPECT_EQ(describe(std::get<WellFileError>(more)),
            "line 5, THICKNESS: removes more than there is: 501 ft from the 500 ft laid down "
            "before it");
}

}  // namespace
}  // namespace well
