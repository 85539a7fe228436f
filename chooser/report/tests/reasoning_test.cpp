// The rule base run on the data's answers: the recommendation, the questions
// in the order the rules want them, and what the other reserve answer gives.
#include "chooser/report/reasoning.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace chooser::report {

using knowledge::Answers;
using knowledge::index_of;
using knowledge::QuestionId;
using knowledge::Rule;
using knowledge::rule_table;

namespace {

using Q = QuestionId;

struct ReasonCase {
  std::string name;
  bool errors, cyclic, trend, lines;
  std::optional<bool> reserve;
  std::string recommendation;  // empty: none
  std::optional<std::string> with_reserve_yes;
  std::vector<QuestionId> asked;
};

std::ostream& operator<<(std::ostream& os, const ReasonCase& c) {
  return os << c.name;
}

class Reason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(Reason, RunsTheRulesOnTheDataAnswers) {
  const ReasonCase& c = GetParam();
  Answers data{};
  data[index_of(Q::errors)] = c.errors;
  data[index_of(Q::cyclic)] = c.cyclic;
  data[index_of(Q::trend)] = c.trend;
  data[index_of(Q::lines)] = c.lines;
  // What stands for reserve among the data's answers is not read.
  data[index_of(Q::reserve)] = !c.reserve.value_or(false);

  const ReasoningPart part = reason(data, c.reserve);
  EXPECT_EQ(part.finding.rule ? std::string(part.finding.rule->recommendation) : "",
            c.recommendation);
  EXPECT_EQ(part.with_reserve_yes, c.with_reserve_yes);
  EXPECT_EQ(part.asked, c.asked);
  EXPECT_EQ(part.reserve_used, c.reserve.value_or(false));
  EXPECT_EQ(part.answers[index_of(Q::reserve)], c.reserve.value_or(false));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Reason,
    ::testing::Values(ReasonCase{"LinesWithoutReserve",
                                 false,
                                 false,
                                 false,
                                 true,
                                 std::nullopt,
                                 "polygonal",
                                 "polygonal",
                                 {Q::reserve, Q::cyclic, Q::trend, Q::errors, Q::lines}},
                      ReasonCase{"ErrorsWithoutReserve",
                                 true,
                                 false,
                                 false,
                                 false,
                                 std::nullopt,
                                 "kriging",
                                 "kriging",
                                 {Q::reserve, Q::cyclic, Q::trend, Q::errors}},
                      ReasonCase{"TrendWithoutReserve",
                                 false,
                                 false,
                                 true,
                                 true,
                                 std::nullopt,
                                 "polynomial trend surface",
                                 "polygonal",
                                 {Q::reserve, Q::cyclic, Q::trend}},
                      ReasonCase{"CyclicAndTrendForMaps",
                                 true,
                                 true,
                                 true,
                                 false,
                                 false,
                                 "",
                                 std::nullopt,
                                 {Q::reserve, Q::cyclic, Q::trend, Q::errors}},
                      ReasonCase{"CyclicForReserves",
                                 false,
                                 true,
                                 false,
                                 false,
                                 true,
                                 "polygonal",
                                 std::nullopt,
                                 {Q::reserve, Q::errors}},
                      ReasonCase{"NothingForMaps",
                                 false,
                                 false,
                                 false,
                                 false,
                                 false,
                                 "inverse distance or triangular",
                                 std::nullopt,
                                 {Q::reserve, Q::cyclic, Q::trend, Q::errors, Q::lines}}),
    [](const auto& info) { return info.param.name; });

TEST(ConditionsSeen, StopAtTheFirstConditionThatFails) {
  Answers answers{};
  answers[index_of(Q::reserve)] = false;
  answers[index_of(Q::cyclic)] = false;
  answers[index_of(Q::trend)] = false;
  const Rule& trend_rule = rule_table()[2];
  const std::vector<ConditionSeen> seen = conditions_seen(trend_rule, answers);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].words, "neither for reserve calculations nor cyclic");
  EXPECT_TRUE(seen[0].held);
  EXPECT_EQ(seen[1].words, "a regional trend");
  EXPECT_FALSE(seen[1].held);

  // A reserve answer of yes fails the first condition of the same rule.
  answers[index_of(Q::reserve)] = true;
  const std::vector<ConditionSeen> first = conditions_seen(trend_rule, answers);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(first[0].held);
}

}  // namespace
}  // namespace chooser::report
