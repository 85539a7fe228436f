// A sweep's points checked against the well before it runs: the first
// point the well would refuse, found by bisection, is the one a scan of
// single points finds.
#include "well/study/sweep_check.h"

#include <gtest/gtest.h>

#include <string>

#include "text/number_text.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

SweepSpec spec_of(const std::string& text) {
  return std::get<SweepSpec>(parse_sweep_spec(text));
}

const WellFile well = testing::parse_well(testing::gradient_well);

// Whether the sweep of the one point is refused.
bool refused(const std::string& point) {
  return check_sweep_values(spec_of(point), well, {}).has_value();
}

TEST(SweepCheck, TheFirstValueWhoseTtiPassesA32BitRealIsNamed) {
  // Gradients some ten times the file's make the TTI pass 3.4e38.
  const auto error = check_sweep_values(spec_of("gradient=1:30:0.5"), well, {});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->status, 1);
  double first = 0;
  for (int k = 2; k <= 60 && first == 0; ++k)
    if (refused("gradient=" + std::to_string(k * 0.5) + ":" + std::to_string(k * 0.5) + ":1"))
      first = k * 0.5;
  ASSERT_GT(first, 2.0);
  EXPECT_TRUE(error->message.starts_with("--sweep gradient " + text::shortest_text(first) +
                                         ": the TTI of horizon "))
      << error->message;
  EXPECT_NE(error->message.find("passes 3.4028235e+38, the largest 32-bit real"),
            std::string::npos);
  EXPECT_FALSE(check_sweep_values(spec_of("gradient=1:2:0.5"), well, {}));
}

TEST(SweepCheck, OfTwoParametersThePointIsTheFirstAlongEachInTurn) {
  // The gradient first with the surface at its warmest, then the surface
  // at that gradient.
  const auto error = check_sweep_values(spec_of("gradient=1:30:1,surface=0:600:50"), well, {});
  ASSERT_TRUE(error);
  double g = 0, s = -1;
  for (int k = 1; k <= 30 && g == 0; ++k)
    if (refused("gradient=" + std::to_string(k) + ":" + std::to_string(k) + ":1,surface=600:600:1"))
      g = k;
  for (int k = 0; k <= 12 && s < 0; ++k)
    if (refused("gradient=" + text::shortest_text(g) + ":" + text::shortest_text(g) +
                ":1,surface=" + std::to_string(50 * k) + ":" + std::to_string(50 * k) + ":1"))
      s = 50 * k;
  ASSERT_GT(g, 1.0);
  ASSERT_GE(s, 0.0);
  EXPECT_TRUE(error->message.starts_with("--sweep gradient " + text::shortest_text(g) +
                                         ", surface " + text::shortest_text(s) +
                                         " C: the TTI of horizon "))
      << error->message << " (scan: " << g << ", " << s << ")";
}

TEST(SweepCheck, EveryCornerOfTheGridIsOneTheModelTakes) {
  // Each erosion removes every unit laid down before it: it takes the
  // file's thickness and no other, and a corner below or above it is
  // refused, naming the corner. The erosions do not bear on each other:
  // the file's thicknesses fix the units each removes.
  const WellFile two = testing::parse_well(R"(title Two erosions
units m
regime 100 20 30
unit A 100 80 1000 shale
erosion 80 70 1000
unit B 70 40 800 sandstone
erosion 40 30 800
unit C 30 0 500 siltstone
)");
  const struct {
    const char* sweep;
    const char* refusal;  // "" when accepted
  } cases[] = {
      {"erosion:1=1000:1000:1,erosion:2=800:800:1", ""},
      {"erosion:1=900:1000:100,erosion:2=800:800:1",
       "--sweep erosion:1 900 m, erosion:2 800 m: EROSION: erosion 1 removes A (line 4, 1000 m) "
       "entirely in the well file: it is 1000 m or more"},
      {"erosion:1=1000:1000:1,erosion:2=800:900:100",
       "--sweep erosion:1 1000 m, erosion:2 900 m: line 7, THICKNESS: removes more than there "
       "is: 900 m from the 800 m laid down before it"},
  };
  for (const auto& c : cases) {
    const auto error = check_sweep_values(spec_of(c.sweep), two, {});
    EXPECT_EQ(error ? error->message : "", c.refusal) << c.sweep;
    EXPECT_EQ(error ? error->status : 1, 1) << c.sweep;
  }
  // Past the units before it, an erosion that cuts a unit takes the rest
  // from that unit's upper part.
  EXPECT_FALSE(check_sweep_values(spec_of("erosion:1=0:9000:4500"), well, {}));
}

}  // namespace
}  // namespace well::study
