// The rule base on its own, with no console: scripted replies in, the
// recommendation, the rules tried and the questions put out.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chooser/knowledge/rule_base.h"

namespace chooser::knowledge {
namespace {

using Q = QuestionId;
using O = Outcome;

// Replies by question; records every question put.
class ScriptedReplies : public AnswerSource {
 public:
  explicit ScriptedReplies(const std::array<Reply, question_count>& replies) : replies_(replies) {}
  Reply ask(QuestionId q) override {
    asked.push_back(q);
    return replies_[index_of(q)];
  }
  std::vector<QuestionId> asked;

 private:
  std::array<Reply, question_count> replies_;
};

struct EngineCase {
  std::string name;
  std::array<Reply, question_count> replies;  // by QuestionId; Reply::none: no reply
  std::optional<std::size_t> rule;            // the rule that held
  bool abandoned;
  std::vector<Outcome> trace;  // the outcome of each rule tried, in order
  std::vector<QuestionId> asked;
};

std::ostream& operator<<(std::ostream& os, const EngineCase& c) {
  return os << c.name;
}

// Replies given in QuestionId order: reserve, errors, cyclic, trend, lines.
constexpr Reply y = Reply::yes;
constexpr Reply n = Reply::no;
constexpr Reply none = Reply::none;
constexpr Reply bad = Reply::invalid;

class RuleEngine : public ::testing::TestWithParam<EngineCase> {};

TEST_P(RuleEngine, TriesTheRulesInOrderAndPutsOnlyTheQuestionsItNeeds) {
  const EngineCase& c = GetParam();
  ScriptedReplies source{c.replies};
  Inquiry inquiry{source};
  const Finding finding = find_recommendation(inquiry);

  const auto rules = rule_table();
  EXPECT_EQ(finding.rule, c.rule ? &rules[*c.rule] : nullptr);
  EXPECT_EQ(finding.abandoned, c.abandoned);
  std::vector<RuleTried> trace;
  for (std::size_t i = 0; i < c.trace.size(); ++i) trace.push_back({i, c.trace[i]});
  EXPECT_EQ(finding.trace, trace);
  EXPECT_EQ(source.asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, RuleEngine,
    ::testing::Values(
        // Without replies every check fails; a question is put again by every
        // rule that needs it.
        EngineCase{
            "NoReplies",
            {none, none, none, none, none},
            std::nullopt,
            false,
            {O::no, O::no, O::no, O::no, O::no, O::no, O::no},
            {Q::reserve, Q::reserve, Q::reserve, Q::reserve, Q::errors, Q::reserve, Q::reserve}},
        EngineCase{
            "FirstRule", {y, y, none, none, none}, 0, false, {O::yes}, {Q::reserve, Q::errors}},
        EngineCase{"SecondRuleFromTheMemory",
                   {y, n, none, none, none},
                   1,
                   false,
                   {O::no, O::yes},
                   {Q::reserve, Q::errors}},
        EngineCase{"FourthRule",
                   {n, none, y, n, none},
                   3,
                   false,
                   {O::no, O::no, O::no, O::yes},
                   {Q::reserve, Q::cyclic, Q::trend}},
        EngineCase{"SixthRule",
                   {n, n, n, n, y},
                   5,
                   false,
                   {O::no, O::no, O::no, O::no, O::no, O::yes},
                   {Q::reserve, Q::cyclic, Q::trend, Q::errors, Q::lines}},
        EngineCase{"NoneHolds",
                   {n, y, y, y, none},
                   std::nullopt,
                   false,
                   {O::no, O::no, O::no, O::no, O::no, O::no, O::no},
                   {Q::reserve, Q::cyclic, Q::trend, Q::errors}},
        EngineCase{"InvalidReplyAbandons",
                   {y, bad, none, none, none},
                   std::nullopt,
                   true,
                   {O::abandoned},
                   {Q::reserve, Q::errors}}),
    [](const auto& info) { return info.param.name; });

TEST(RuleEngine, GivenAnswersGiveTheRecommendationAndItsReasoning) {
  Answers answers{};
  answers[index_of(Q::reserve)] = false;
  answers[index_of(Q::cyclic)] = false;
  answers[index_of(Q::trend)] = true;
  const Finding finding = find_recommendation(answers);
  ASSERT_NE(finding.rule, nullptr);
  EXPECT_EQ(finding.rule->recommendation, "polynomial trend surface");
  EXPECT_EQ(finding.rule->reasoning.back(), " 4). There is a regional trend to the data.");
  EXPECT_EQ(finding.trace, (std::vector<RuleTried>{{0, O::no}, {1, O::no}, {2, O::yes}}));
}

}  // namespace
}  // namespace chooser::knowledge
