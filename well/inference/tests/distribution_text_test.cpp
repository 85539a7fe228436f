/*
 * Checks both directions between texts such as normal(60,5) and Distribution values.
 * parse_distribution returns a variant holding either a Distribution or a fault message, and
 * distribution_text writes a value in its canonical form. Refusals pass through fault_of, which
 * turns either outcome into one string; the accepting tests open the variant themselves and send
 * the value back through distribution_text. Values and texts are compared with ==, so a changed
 * last digit fails; only the sum of the weights has a tolerance.
 */
#include "well/inference/distribution_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace well::inference {
namespace {

// Text that parses after all yields "parsed as " and its canonical form, for instance "parsed as
// normal(60,5)". No expected fault starts that way, so a wrongly accepted case fails showing what
// was read, where a bare std::get of the string would throw.
std::string fault_of(std::string_view text) {
  const auto parsed = parse_distribution(text);
  if (const auto* fault = std::get_if<std::string>(&parsed)) return *fault;
  return "parsed as " + distribution_text(std::get<Distribution>(parsed));
}

TEST(ParseDistribution, RefusesWithTheFault) {
  const struct {
    const char* text;
    // The complete message, starting with the input as given, so rewording a fault or adding a
    // kind to the known list means editing these rows. For the empty text the echo is empty and
    // the message starts at its colon.
    const char* fault;
  } cases[] = {
      {"gauss(1,2)",
       "gauss(1,2): unknown distribution 'gauss' (known: uniform, normal, lognormal, "
       "triangular, pert, discrete, fixed)"},
      {"Normal(1,2)",
       "Normal(1,2): unknown distribution 'Normal' (known: uniform, normal, "
       "lognormal, triangular, pert, discrete, fixed)"},
      {"", ": expected a name and numbers in parentheses, as normal(60,5)"},
      {"normal", "normal: expected a name and numbers in parentheses, as normal(60,5)"},
      {"normal(60,5", "normal(60,5: expected a name and numbers in parentheses, as normal(60,5)"},
      {"normal(60,5) x",
       "normal(60,5) x: expected a name and numbers in parentheses, as normal(60,5)"},
      {"normal((60),5)",
       "normal((60),5): expected a name and numbers in parentheses, as normal(60,5)"},
      {"normal(60)", "normal(60): normal takes 2 numbers (mean, sd), given 1"},
      {"normal()", "normal(): normal takes 2 numbers (mean, sd), given 0"},
      {"triangular(0,2000)",
       "triangular(0,2000): triangular takes 3 numbers (low, mode, high), "
       "given 2"},
      {"fixed(1,2)", "fixed(1,2): fixed takes 1 number (value), given 2"},
      {"uniform(1,,2)", "uniform(1,,2): an argument is empty"},
      {"uniform(1,)", "uniform(1,): an argument is empty"},
      {"normal(60,five)", "normal(60,five): 'five' is not a number"},
      {"normal(+60,5)", "normal(+60,5): '+60' is not a number"},
      {"normal(60,1e999)", "normal(60,1e999): '1e999' is not a number"},
      {"normal(60,5 5)", "normal(60,5 5): '5 5' is not a number"},
      {"normal(60,0)", "normal(60,0): sd must be above 0"},
      {"normal(60,-5)", "normal(60,-5): sd must be above 0"},
      {"lognormal(0,1)", "lognormal(0,1): median must be above 0"},
      {"lognormal(100,0)", "lognormal(100,0): sigma_ln must be above 0"},
      {"uniform(8,2)", "uniform(8,2): low 8 must be below high 2"},
      {"uniform(2,2)", "uniform(2,2): low 2 must be below high 2"},
      {"triangular(0,3000,2000)", "triangular(0,3000,2000): the mode 3000 lies outside 0 to 2000"},
      {"pert(0,-1,2000)", "pert(0,-1,2000): the mode -1 lies outside 0 to 2000"},
      {"pert(5,5,5)", "pert(5,5,5): low 5 must be below high 5"},
      {"discrete()", "discrete(): discrete takes at least one value"},
      {"discrete(1:0,2:1)", "discrete(1:0,2:1): the weight 0 of 1 must be above 0"},
      {"discrete(1:-2,2:1)", "discrete(1:-2,2:1): the weight -2 of 1 must be above 0"},
      {"discrete(1:2,3)", "discrete(1:2,3): give a weight to every value or to none"},
      {"discrete(1:2:3)", "discrete(1:2:3): '1:2:3' has more than one ':'"},
      {"discrete(1:,2:1)", "discrete(1:,2:1): an argument is empty"},
      {"discrete(3,1,3)", "discrete(3,1,3): the value 3 is given twice"},
  };
  // EXPECT, not ASSERT, so one run reports every row that differs.
  for (const auto& c : cases) EXPECT_EQ(fault_of(c.text), c.fault) << c.text;
}

TEST(ParseDistribution, ReadsEachKindAndWritesItBack) {
  const struct {
    const char* text;
    // Discrete values stand in ascending order whatever the order of the text, each weight moving
    // with its value: 2 : 3, 1 : 1 sums to 4 and becomes values 1, 2 with weights 0.25, 0.75.
    Distribution expected;
    // Blanks are gone, 1e2 is written as 100, and equal weights are left out: 1:5,2:5 gives 0.5
    // each and so discrete(1,2).
    const char* canonical;
  } cases[] = {
      {"uniform(2,8)", Uniform{2, 8}, "uniform(2,8)"},
      {" normal ( 60 , 5 ) ", Normal{60, 5}, "normal(60,5)"},
      {"\tlognormal(1e2,0.25)", LogNormal{100, 0.25}, "lognormal(100,0.25)"},
      {"triangular(0,800,2000)", Triangular{0, 800, 2000}, "triangular(0,800,2000)"},
      {"triangular(0,0,2000)", Triangular{0, 0, 2000}, "triangular(0,0,2000)"},
      {"pert(-1.5,0.1,3)", Pert{-1.5, 0.1, 3}, "pert(-1.5,0.1,3)"},
      {"fixed(-0.001)", Fixed{-0.001}, "fixed(-0.001)"},
      {"discrete(3, 1 ,2)", Discrete{{1, 2, 3}, {1.0 / 3, 1.0 / 3, 1.0 / 3}}, "discrete(1,2,3)"},
      {"discrete(7)", Discrete{{7}, {1}}, "discrete(7)"},
      // Weights are scaled to sum 1 ...
      {"discrete(2 : 3, 1 : 1)", Discrete{{1, 2}, {0.25, 0.75}}, "discrete(1:0.25,2:0.75)"},
      {"discrete(1:5,2:5)", Discrete{{1, 2}, {0.5, 0.5}}, "discrete(1,2)"},
      // ... and kept where they already do.
      {"discrete(1:0.1,2:0.2,3:0.7)", Discrete{{1, 2, 3}, {0.1, 0.2, 0.7}},
       "discrete(1:0.1,2:0.2,3:0.7)"},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_distribution(c.text);
    // Must stop the test here, as std::get<Distribution> below throws on a fault. The streamed
    // std::get<std::string> is evaluated only when the assertion fails, so it does not throw on
    // success.
    ASSERT_TRUE(std::holds_alternative<Distribution>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Distribution>(parsed), c.expected) << c.text;
    EXPECT_EQ(distribution_text(std::get<Distribution>(parsed)), c.canonical) << c.text;
  }
}

// The text of every value reads back to the very value, also where the
// numbers need all seventeen digits and the weights were divided by their
// sum.
TEST(ParseDistribution, CanonicalTextReadsBackToTheSameValue) {
  // Built without the parser, so each must itself meet the parser's rules, such as sd above 0 and
  // low ≤ mode ≤ high, or reading back would be refused. 0.1 + 0.2 is 0.30000000000000004, which a
  // shorter text would lose.
  const Distribution values[] = {
      Normal{0.1 + 0.2, 1.0 / 3},
      LogNormal{1e-300, 7e22},
      Pert{-1.0 / 7, 1.0 / 9, 2.0 / 3},
  };
  for (const Distribution& d : values) {
    const auto back = parse_distribution(distribution_text(d));
    ASSERT_TRUE(std::holds_alternative<Distribution>(back)) << std::get<std::string>(back);
    EXPECT_EQ(std::get<Distribution>(back), d) << distribution_text(d);
  }
  // The first two are weights whose scaled sum is an ulp from 1: scaled
  // again, they would change.
  for (const char* text :
       {"discrete(1:12,2:8,3:8)", "discrete(1:1,2:13,3:19,4:11,5:14,6:2)",
        "discrete(1:1,2:1,3:1,4:2)", "discrete(0.5:0.1,1:0.1,2:0.1,4:0.2,8:0.3,9:0.2)"}) {
    const auto first = parse_distribution(text);
    ASSERT_TRUE(std::holds_alternative<Distribution>(first)) << text;
    // For 12, 8, 8 the first parse divides by 28, and the text then carries 0.428571... and twice
    // 0.285714.... This second parse must take those as they are.
    const auto again = parse_distribution(distribution_text(std::get<Distribution>(first)));
    ASSERT_TRUE(std::holds_alternative<Distribution>(again)) << text;
    EXPECT_EQ(std::get<Distribution>(again), std::get<Distribution>(first)) << text;
    double total = 0;
    for (const double w : std::get<Discrete>(std::get<Distribution>(first)).weights) total += w;
    // A tolerance, since the rounded weights may miss 1 by an ulp, about 2.2e-16 above it or
    // 1.1e-16 below; 1e-15 leaves room for a few.
    EXPECT_NEAR(total, 1, 1e-15) << text;
  }
}

}  // namespace
}  // namespace well::inference
