// Priors against the well: an erosion's support starts at the units the
// file's erosion removes entirely, and a prior below it is refused with
// them named; the draws are kept within what the well takes.
#include "well/study/prior_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

WellFile example_well() {
  std::ifstream in(WELL_STUDY_EXAMPLE_WELL);
  return testing::parse_well(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

TEST(PriorSet, AnErosionsPriorStartsAtTheUnitsTheFilesErosionRemoves) {
  const WellFile file = example_well();
  const std::string why =
      "; erosion 1 removes Scar-Silt (line 21, 200 m) entirely in the well file: it is 200 m or "
      "more";
  const struct {
    const char* option;
    const char* refusal;  // "" when accepted
    std::string reason;   // after the refusal
  } cases[] = {
      {"erosion:1=triangular(200,350,1100)", "", ""},
      {"erosion:1=uniform(200,5000)", "", ""},
      {"erosion:1=normal(350,30)", "", ""},
      {"erosion:1=uniform(0,1100)",
       "--prior erosion:1=uniform(0,1100) erosion:1: uniform(0,1100) reaches 0, below the least "
       "value 200 of the parameter",
       why},
      {"erosion:1=normal(350,50)",
       "--prior erosion:1=normal(350,50) erosion:1: normal(350,50) reaches within 4 sd of its "
       "mean 150, below the least value 200 of the parameter: give a smaller sd, or a bounded "
       "form (uniform, triangular, pert)",
       why},
      // Below 0 too: what an erosion means comes first, and says it all.
      {"erosion:1=uniform(-10,1100)",
       "--prior erosion:1=uniform(-10,1100) erosion:1: uniform(-10,1100) reaches -10, below the "
       "least value 200 of the parameter",
       ""},
  };
  for (const auto& c : cases) {
    const auto prior = parse_prior_option(c.option);
    ASSERT_TRUE(std::holds_alternative<Prior>(prior)) << c.option;
    const auto resolved = resolve_priors(std::vector<Prior>{std::get<Prior>(prior)}, file);
    if (c.refusal[0] == '\0') {
      ASSERT_TRUE(std::holds_alternative<std::vector<Prior>>(resolved))
          << std::get<StudyError>(resolved).message;
      const Prior& p = std::get<std::vector<Prior>>(resolved).at(0);
      EXPECT_EQ(p.low, 200.0) << c.option;
      EXPECT_EQ(p.high, std::numeric_limits<double>::infinity()) << c.option;
      EXPECT_GE(prior_value(p, 1e-9), 200.0) << c.option;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<StudyError>(resolved)) << c.option;
    EXPECT_EQ(std::get<StudyError>(resolved).status, 2);
    EXPECT_EQ(std::get<StudyError>(resolved).message, c.refusal + c.reason);
  }
}

}  // namespace
}  // namespace well::study
