#include "chooser/report/reasoning.h"

#include <variant>

#include "chooser/knowledge/question_engine.h"
#include "chooser/report/condition_words.h"

namespace chooser::report {

using knowledge::Answers;
using knowledge::AnswerSource;
using knowledge::attribute_holds;
using knowledge::AttributeId;
using knowledge::Check;
using knowledge::check_no;
using knowledge::check_yes;
using knowledge::Condition;
using knowledge::find_recommendation;
using knowledge::Finding;
using knowledge::GivenAnswers;
using knowledge::index_of;
using knowledge::Inquiry;
using knowledge::Outcome;
using knowledge::QuestionId;
using knowledge::Reply;
using knowledge::Rule;

namespace {

// Gives the answers and notes the order in which the rules ask for them.
class RecordedAnswers : public AnswerSource {
 public:
  explicit RecordedAnswers(const Answers& answers) : given_(answers) {}
  Reply ask(QuestionId q) override {
    asked.push_back(q);
    return given_.ask(q);
  }
  std::vector<QuestionId> asked;

 private:
  GivenAnswers given_;
};

Outcome check_holds(Inquiry& inquiry, const Check& check) {
  return check.kind == Check::Kind::yes ? check_yes(inquiry, check.question)
                                        : check_no(inquiry, check.question);
}

}  // namespace

ReasoningPart reason(const Answers& data_answers, std::optional<bool> reserve) {
  ReasoningPart part;
  part.reserve_given = reserve;
  part.reserve_used = reserve.value_or(false);
  part.answers = data_answers;
  part.answers[index_of(QuestionId::reserve)] = part.reserve_used;

  RecordedAnswers source{part.answers};
  Inquiry inquiry{source};
  part.finding = find_recommendation(inquiry);
  part.asked = source.asked;

  if (!reserve) {
    Answers with_yes = part.answers;
    with_yes[index_of(QuestionId::reserve)] = true;
    const Finding other = find_recommendation(with_yes);
    part.with_reserve_yes = other.rule ? std::string(other.rule->recommendation) : std::string();
  }
  return part;
}

std::vector<ConditionSeen> conditions_seen(const Rule& rule, const Answers& answers) {
  GivenAnswers source{answers};
  Inquiry inquiry{source};
  std::vector<ConditionSeen> seen;
  for (const Condition& condition : rule.conditions) {
    ConditionSeen c;
    if (const auto* attribute = std::get_if<AttributeId>(&condition)) {
      c.words = attribute_words(*attribute);
      c.held = attribute_holds(inquiry, *attribute) == Outcome::yes;
    } else {
      const Check& check = std::get<Check>(condition);
      c.words = check_words(check);
      c.held = check_holds(inquiry, check) == Outcome::yes;
    }
    seen.push_back(c);
    if (!c.held) break;
  }
  return seen;
}

}  // namespace chooser::report
