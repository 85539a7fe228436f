// The study's command-line values: sweep ranges, fit parameters, shards and
// thread counts, read or refused with their messages.
#include "well/study/study_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/number_text.h"
#include "well/study/sweep.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

// Reads the option values of a study from text and checks what comes back. Each parser returns
// either the value or a StudyError, so the tests look at which one is held before taking it.
// Tables of accepted texts compare the parameters and numbers read; tables of refused ones compare
// the status, 2, and a part of the message. The other tests carry the results on: a sweep's index
// to its point, a shard to its range of indices, and a parameter to the well, where a refusal has
// status 1.
struct GoodSweep {
  const char* text;
  std::string parameter;
  std::vector<double> values;
};

TEST(SweepSpec, ValuesRunFromFromToToBothIncludedAndRoundedToTheirDecimals) {
  // TO is reached only when a whole number of steps leads to it: 50 to 70 by 7 ends at 64, as 71
  // would pass 70. Equal ends give one value.
  const std::vector<GoodSweep> cases = {
      {"gradient=25:27:0.5", "gradient", {25, 25.5, 26, 26.5, 27}},
      // (0.3 - 0.1) / 0.1 is 1.9999999999999996: the last value is kept.
      {"gradient=0.1:0.3:0.1", "gradient", {0.1, 0.2, 0.3}},
      {"heatflow=50:70:7", "heatflow", {50, 57, 64}},
      {"surface=-2:1:1.5", "surface", {-2, -0.5, 1}},
      {"erosion:2=0:900:300", "erosion:2", {0, 300, 600, 900}},
      {"surface=10:10:1", "surface", {10}},
      // 0.7 + 7 * 0.1 is 1.4000000000000001 before rounding.
      {"gradient=0.7:1.4:0.1", "gradient", {0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4}},
      // What a well file's fields take: a gradient of 0, absolute zero.
      {"gradient@1=0:2:1", "gradient@1", {0, 1, 2}},
      {"heatflow@2=50:60:10", "heatflow@2", {50, 60}},
      {"surface@3=4:4:1", "surface@3", {4}},
      {"surface=-273.15:-271.15:1", "surface", {-273.15, -272.15, -271.15}},
  };
  for (const GoodSweep& c : cases) {
    auto parsed = parse_sweep_spec(c.text);
    ASSERT_TRUE(std::holds_alternative<SweepSpec>(parsed)) << c.text;
    const SweepSpec& spec = std::get<SweepSpec>(parsed);
    ASSERT_EQ(spec.axes.size(), 1u) << c.text;
    EXPECT_EQ(parameter_name(spec.axes[0].parameter), c.parameter) << c.text;
    // The doubles are compared exactly, so each value must be the one its decimal text gives: 0.3,
    // and not the 0.30000000000000004 that 0.1 + 2 * 0.1 yields.
    EXPECT_EQ(sweep_values(spec.axes[0]), c.values) << c.text;
  }
}

TEST(SweepSpec, CountHoldsOverLongRangesOfDecimalSteps) {
  // 0 to 100 by 0.01: 10001 values whatever the rounding of the step.
  const SweepAxis axis = std::get<SweepSpec>(parse_sweep_spec("surface=0:100:0.01")).axes[0];
  // 100 / 0.01 is 10000 steps, and the value at the start makes 10001, so the last index is 10000.
  EXPECT_EQ(sweep_value_count(axis), 10001u);
  EXPECT_EQ(sweep_value(axis, 10000), 100.0);
  // A value is computed from its index alone, so one in the middle must be as exact as the ends.
  EXPECT_EQ(sweep_value(axis, 333), 3.33);
}

TEST(SweepSpec, TwoParametersMakeTheGridOfEveryPairTheSecondVaryingFastest) {
  const auto parsed = parse_sweep_spec("gradient=0.9:1.1:0.1,erosion:1=0:300:150");
  ASSERT_TRUE(std::holds_alternative<SweepSpec>(parsed));
  const SweepSpec& spec = std::get<SweepSpec>(parsed);
  ASSERT_EQ(spec.axes.size(), 2u);
  EXPECT_EQ(parameter_name(spec.axes[0].parameter), "gradient");
  EXPECT_EQ(parameter_name(spec.axes[1].parameter), "erosion:1");
  // The order of this list is the order of the sweep's indices, on which the files and shards of a
  // sweep rest.
  const std::vector<SweepPoint> want = {{0.9, 0},   {0.9, 150}, {0.9, 300}, {1.0, 0},  {1.0, 150},
                                        {1.0, 300}, {1.1, 0},   {1.1, 150}, {1.1, 300}};
  ASSERT_EQ(sweep_point_count(spec), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(sweep_point(spec, i), want[i]) << i;
    const SweepIndices at = sweep_indices(spec, i);
    // The second axis has three values, so its index runs 0 to 2 within each gradient: point 5 is
    // at 1 and 2, the pair 1.0 and 300, and 1 * 3 + 2 gives 5 back.
    EXPECT_EQ(at[0] * 3 + at[1], i);
  }
  // One parameter: its values are the points.
  const SweepSpec one = std::get<SweepSpec>(parse_sweep_spec("surface@2=4:6:1"));
  ASSERT_EQ(sweep_point_count(one), 3u);
  EXPECT_EQ(sweep_point(one, 2)[0], 6.0);
}

// A text to refuse and a part of the message it must give, used by the tables for sweeps, fits and
// shards alike.
struct Refusal {
  const char* text;
  const char* message;
};

TEST(SweepSpec, BadSpecsAreUsageErrorsNamingTheFault) {
  // Some entries give the message from its start and others only the part that names the fault.
  // When one of two parameters is wrong the message quotes that one alone, while a fault of the
  // list, such as a stray comma or a third parameter, quotes the whole text.
  const std::vector<Refusal> cases = {
      {"gradient", "--sweep gradient: expected NAME=FROM:TO:STEP"},
      {"depth=1:2:1", "--sweep: unknown parameter 'depth'"},
      {"gradient=25:40", "--sweep gradient=25:40: expected FROM:TO:STEP, three numbers"},
      {"gradient=25:40:0.5:1", "expected FROM:TO:STEP, three numbers"},
      {"gradient=25:forty:0.5", "TO 'forty' is not a number"},
      {"gradient=:40:0.5", "FROM '' is not a number"},
      {"gradient=25:40:0", "STEP must be greater than 0"},
      {"gradient=25:40:-1", "STEP must be greater than 0"},
      {"gradient=40:25:1", "TO is less than FROM"},
      // Each value in the range of the well file's field (value_ranges.h).
      {"gradient@1=-1:25:1", "--sweep gradient@1=-1:25:1: -1 is not a gradient of 0 C/km or more"},
      {"heatflow@2=-5:25:1", "-5 is not a heat flow above 0 mW/m2"},
      {"heatflow@1=0:25:1", "0 is not a heat flow above 0 mW/m2"},
      // A factor on every regime: above 0.
      {"gradient=-1:2:1", "--sweep gradient=-1:2:1: -1 is not a factor above 0"},
      {"heatflow=0:2:1", "0 is not a factor above 0"},
      {"erosion:1=-100:0:50", "-100 is not an eroded thickness of 0 or more"},
      {"surface=-300:20:10",
       "--sweep surface=-300:20:10: -300 is not a surface temperature of -273.15 C (absolute "
       "zero) or more"},
      {"erosion:0=0:100:50", "--sweep erosion:0: N must be a whole number from 1"},
      {"erosion:x=0:100:50", "N must be a whole number from 1"},
      {"surface=0:1e9:1e-3", "more than 100000000 values"},
      {"surface=0:nan:1", "TO 'nan' is not a number"},
      // Two parameters: each range named on its own, the pair checked.
      {"gradient=0.8:1.2:0.1,erosion:1=-5:10:5",
       "--sweep erosion:1=-5:10:5: -5 is not an eroded thickness of 0 or more"},
      {"gradient=0:1:0.5,erosion:1=0:10:5", "--sweep gradient=0:1:0.5: 0 is not a factor above 0"},
      {"gradient=0.8:1.2:0.1,erosion:1", "--sweep erosion:1: expected NAME=FROM:TO:STEP"},
      {"gradient=0.8:1.2:0.1,", "--sweep gradient=0.8:1.2:0.1,: expected NAME=FROM:TO:STEP"},
      {",gradient=0.8:1.2:0.1", "--sweep ,gradient=0.8:1.2:0.1: expected NAME=FROM:TO:STEP"},
      {"gradient=0.8:1.2:0.1,gradient=1:2:1", "--sweep gradient: named twice"},
      {"erosion:1=0:10:5,surface=1:2:1,gradient=1:2:1",
       "--sweep erosion:1=0:10:5,surface=1:2:1,gradient=1:2:1: at most 2 parameters"},
      // 10001 x 10000 pairs; 10000 x 10000 are allowed.
      {"surface=0:10000:1,gradient=1:10000:1", "100010000 pairs of values, more than 100000000"},
  };
  for (const Refusal& c : cases) {
    auto parsed = parse_sweep_spec(c.text);
    ASSERT_TRUE(std::holds_alternative<StudyError>(parsed)) << c.text;
    const StudyError& error = std::get<StudyError>(parsed);
    EXPECT_EQ(error.status, 2) << c.text;
    // The part may stand anywhere in the message; on failure the full text is printed beside the
    // input.
    EXPECT_NE(error.message.find(c.message), std::string::npos)
        << c.text << " said: " << error.message;
  }
}

// This is the edge of the limit from the allowed side: 10000 * 10000 = 100000000 pairs. One more
// value of surface, 0 to 10000, is in the table of refusals.
TEST(SweepSpec, AsManyPairsAsTheMostValuesOfOneParameterAreAllowed) {
  const auto parsed = parse_sweep_spec("surface=0:9999:1,gradient=1:10000:1");
  ASSERT_TRUE(std::holds_alternative<SweepSpec>(parsed));
  EXPECT_EQ(sweep_point_count(std::get<SweepSpec>(parsed)), max_sweep_values);
  // Distinct parameters of one kind: a factor beside one regime's value.
  EXPECT_TRUE(
      std::holds_alternative<SweepSpec>(parse_sweep_spec("gradient=1:2:1,gradient@1=20:30:5")));
}

// Each target as NAME or NAME=LOW:HIGH, the bounds none when not given.
std::string targets_text(const std::vector<FitTarget>& targets) {
  std::string text;
  for (const FitTarget& t : targets) {
    // The comma goes before each name but the first, so the result has the form of the option and
    // can be compared with it.
    text += (text.empty() ? "" : ",") + parameter_name(t.parameter);
    // Numbers are written in their shortest form, so a bound given as 1e1 comes back as 10. A
    // parameter without bounds must stay without them and not be given defaults while it is read.
    if (t.bounds)
      text += "=" + text::shortest_text(t.bounds->low) + ":" + text::shortest_text(t.bounds->high);
  }
  return text;
}

// The last case has six parameters, the most allowed. Plain gradient and gradient@1 count as
// different parameters and may stand together.
TEST(FitSpec, ReadsOneToSixParametersEachWithItsIntervalWhenGiven) {
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"gradient", "gradient"},
      {"heatflow", "heatflow"},
      {"erosion:3", "erosion:3"},
      {"gradient,erosion:1", "gradient,erosion:1"},
      {"gradient=0.5:2,erosion:1=0:2500", "gradient=0.5:2,erosion:1=0:2500"},
      {"surface=-5:1e1,gradient@2", "surface=-5:10,gradient@2"},
      {"erosion:1=0:0.5", "erosion:1=0:0.5"},  // a thickness may be 0
      {"gradient,heatflow,surface,gradient@1,surface@2,erosion:1",
       "gradient,heatflow,surface,gradient@1,surface@2,erosion:1"},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_fit_spec(c.text);
    ASSERT_TRUE(std::holds_alternative<std::vector<FitTarget>>(parsed))
        << c.text << ": " << std::get<StudyError>(parsed).message;
    EXPECT_EQ(targets_text(std::get<std::vector<FitTarget>>(parsed)), c.read);
  }
}

TEST(FitSpec, RefusesWhatIsNoParameterOrNoIntervalNamingTheOption) {
  // What is refused depends on the parameter: 0 is too low for a factor but was accepted above as
  // an eroded thickness. Equal ends are refused here, though a sweep takes them, since a fit needs
  // an interval to search. The list of seven goes one past the limit.
  const std::vector<Refusal> cases = {
      {"depth",
       "--fit: unknown parameter 'depth' (expected gradient, gradient@N, heatflow, "
       "heatflow@N, surface, surface@N or erosion:N)"},
      {"gradient@0", "--fit gradient@0: N must be a whole number from 1 (the regime"},
      {"heatflow@x", "--fit heatflow@x: N must be a whole number from 1"},
      {"erosion", "--fit: unknown parameter 'erosion'"},
      {"erosion:0", "--fit erosion:0: N must be a whole number from 1"},
      {"", "--fit: unknown parameter ''"},
      {"gradient,porosity", "--fit: unknown parameter 'porosity'"},
      {"gradient,", "--fit gradient,: expected NAME or NAME=LOW:HIGH before and after each comma"},
      {",gradient", "--fit ,gradient: expected NAME or NAME=LOW:HIGH before and after each comma"},
      {"gradient,,surface", "before and after each comma"},
      {"gradient,erosion:1,gradient", "--fit gradient: named twice"},
      {"gradient,heatflow,surface,gradient@1,surface@2,erosion:1,erosion:2",
       "--fit gradient,heatflow,surface,gradient@1,surface@2,erosion:1,erosion:2: at most 6 "
       "parameters at once"},
      {"gradient=1", "--fit gradient=1: expected NAME=LOW:HIGH, two numbers"},
      {"gradient=1:2:3", "--fit gradient=1:2:3: expected NAME=LOW:HIGH, two numbers"},
      {"gradient=a:2", "--fit gradient=a:2: LOW 'a' is not a number"},
      {"gradient=1:", "--fit gradient=1:: HIGH '' is not a number"},
      {"gradient=2:1", "--fit gradient=2:1: LOW must be less than HIGH"},
      {"gradient=1:1", "--fit gradient=1:1: LOW must be less than HIGH"},
      {"gradient=0:2", "--fit gradient=0:2: LOW 0 is not a factor above 0"},
      {"gradient=1:inf", "--fit gradient=1:inf: HIGH"},
      {"erosion:1=-10:100", "--fit erosion:1=-10:100: LOW -10 is not "},
      {"surface=-300:10", "--fit surface=-300:10: LOW -300 is not "},
      {"gradient@1=-1:10", "--fit gradient@1=-1:10: LOW -1 is not "},
      {"gradient=0.5:2,heatflow=0:1", "--fit heatflow=0:1: LOW 0 is not a factor above 0"},
  };
  for (const Refusal& c : cases) {
    auto parsed = parse_fit_spec(c.text);
    ASSERT_TRUE(std::holds_alternative<StudyError>(parsed)) << c.text;
    EXPECT_EQ(std::get<StudyError>(parsed).status, 2);
    EXPECT_NE(std::get<StudyError>(parsed).message.find(c.message), std::string::npos)
        << c.text << " said: " << std::get<StudyError>(parsed).message;
  }
}

TEST(Shard, KOfNIsReadOrRefused) {
  // K counts from 1, so 2/3 is the second of three parts and K may equal N.
  const auto shard = std::get<Shard>(parse_shard("2/3"));
  EXPECT_EQ(shard.index, 2u);
  EXPECT_EQ(shard.count, 3u);
  // With 1/0 no K could be right, so the message names N instead. A minus sign makes -1 no whole
  // number for this parser, and the text is refused for its form rather than for its range.
  const std::vector<Refusal> cases = {
      {"0/3", "--shard 0/3: K must be from 1 to N"}, {"4/3", "--shard 4/3: K must be from 1 to N"},
      {"1/0", "--shard 1/0: N must be at least 1"},  {"3", "--shard 3: expected K/N"},
      {"a/3", "expected K/N, two whole numbers"},    {"1/3/4", "expected K/N, two whole numbers"},
      {"-1/3", "expected K/N, two whole numbers"},
  };
  for (const Refusal& c : cases) {
    auto parsed = parse_shard(c.text);
    ASSERT_TRUE(std::holds_alternative<StudyError>(parsed)) << c.text;
    EXPECT_EQ(std::get<StudyError>(parsed).status, 2);
    EXPECT_NE(std::get<StudyError>(parsed).message.find(c.message), std::string::npos)
        << std::get<StudyError>(parsed).message;
  }
  // The smallest count refused is 0; an empty text is an error too and does not stand for a
  // default.
  EXPECT_EQ(std::get<unsigned>(parse_threads("6")), 6u);
  for (const char* bad : {"0", "-2", "many", ""})
    EXPECT_EQ(std::get<StudyError>(parse_threads(bad)).status, 2) << bad;
}

TEST(Shard, PartsAreContiguousNearlyEqualAndCoverTheWholeInOrder) {
  struct Case {
    std::size_t count, parts;
  };
  // The cases take in a remainder, one index per part, more parts than indices, and no indices at
  // all. With 3 in 5 some parts are empty, and a part of size 0 must still begin where the one
  // before it ended.
  for (const Case c : {Case{10, 3}, Case{10, 10}, Case{3, 5}, Case{0, 2}, Case{10001, 7}}) {
    std::size_t expected_begin = 0;
    for (std::size_t k = 1; k <= c.parts; ++k) {
      const IndexRange r = shard_range(c.count, Shard{k, c.parts});
      // Each part must begin at the end of the one before, which rules out both a gap and an
      // overlap between shards run separately.
      EXPECT_EQ(r.begin, expected_begin) << c.count << " in " << c.parts;
      const std::size_t size = r.end - r.begin;
      // 10 in 3 gives parts of 3 or 4. Which parts get the extra index is left open here.
      EXPECT_TRUE(size == c.count / c.parts || size == c.count / c.parts + 1);
      expected_begin = r.end;
    }
    // The last part must end at the count itself, so no index is left over after it.
    EXPECT_EQ(expected_begin, c.count);
  }
}

TEST(CheckParameter, AnErosionTheWellLacksIsADataError) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  // The second field counts events from 1, so this is the well's single erosion. The 0 in the next
  // check goes with a gradient factor, which belongs to no single regime.
  EXPECT_FALSE(check_parameter({StudyParameter::Kind::erosion, 1}, file, "--fit"));
  EXPECT_FALSE(check_parameter({StudyParameter::Kind::gradient, 0}, file, "--fit"));
  // The option's name is passed in so that the message can open with it.
  const auto error = check_parameter({StudyParameter::Kind::erosion, 9}, file, "--fit");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->status, 1);
  EXPECT_EQ(error->message, "--fit erosion:9: the well has 1 erosion event");
  // A factor on heat flow in a well of gradients only would change nothing.
  const auto heatflow = check_parameter({StudyParameter::Kind::heatflow, 0}, file, "--fit");
  // Status 1 again, as the name is a valid one and only this well has nothing for it to act on.
  ASSERT_TRUE(heatflow);
  EXPECT_EQ(heatflow->status, 1);
  EXPECT_EQ(heatflow->message, "--fit heatflow: the well has no heat-flow regime");
}

}  // namespace
}  // namespace well::study
