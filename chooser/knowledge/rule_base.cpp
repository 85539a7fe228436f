// The generic engine that walks the rule and attribute tables.
#include "chooser/knowledge/rule_base.h"

#include "chooser/knowledge/question_engine.h"

namespace chooser::knowledge {
namespace {

Outcome check_holds(Inquiry& inquiry, const Check& check) {
  return check.kind == Check::Kind::yes ? check_yes(inquiry, check.question)
                                        : check_no(inquiry, check.question);
}

Outcome condition_holds(Inquiry& inquiry, const Condition& condition) {
  if (const auto* attribute = std::get_if<AttributeId>(&condition)) {
    return attribute_holds(inquiry, *attribute);
  }
  return check_holds(inquiry, std::get<Check>(condition));
}

// Evaluates the items left to right; one that does not hold ends the walk
// at once, so the questions behind it are not put.
template <typename Item, typename Holds>
Outcome all_hold(Inquiry& inquiry, std::span<const Item> items, Holds holds) {
  for (const Item& item : items) {
    const Outcome outcome = holds(inquiry, item);
    if (outcome != Outcome::yes) return outcome;
  }
  return Outcome::yes;
}

}  // namespace

Outcome attribute_holds(Inquiry& inquiry, AttributeId id) {
  const Attribute& attribute = attribute_table()[static_cast<std::size_t>(id)];
  return all_hold(inquiry, attribute.checks, check_holds);
}

Finding find_recommendation(Inquiry& inquiry) {
  Finding finding;
  const auto rules = rule_table();
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const Outcome outcome = all_hold(inquiry, rules[i].conditions, condition_holds);
    finding.trace.push_back({i, outcome});
    if (outcome == Outcome::yes) {
      finding.rule = &rules[i];
      break;
    }
    if (outcome == Outcome::abandoned) {
      finding.abandoned = true;
      break;
    }
  }
  return finding;
}

Finding find_recommendation(const Answers& answers) {
  GivenAnswers source{answers};
  Inquiry inquiry{source};
  return find_recommendation(inquiry);
}

}  // namespace chooser::knowledge
