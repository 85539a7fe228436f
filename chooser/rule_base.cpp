// The generic engine that walks the rule and attribute tables.
#include "rule_base.h"

#include <algorithm>

#include "question_engine.h"
#include "write_lines.h"

namespace chooser {
namespace {

bool check_holds(Consultation& consultation, const Check& check) {
  const Question& q = question(check.question);
  return check.kind == Check::Kind::yes ? check_yes(consultation, q) : check_no(consultation, q);
}

bool condition_holds(Consultation& consultation, const Condition& condition) {
  return condition.kind == Condition::Kind::attribute
             ? attribute_holds(consultation, condition.attribute)
             : check_holds(consultation, condition.check);
}

// Evaluates the conditions left to right; a false one ends the rule at once,
// so the questions of the conditions behind it are not put.
bool all_hold(Consultation& consultation, std::span<const Condition> conditions) {
  for (const Condition& condition : conditions) {
    if (!condition_holds(consultation, condition)) return false;
  }
  return true;
}

}  // namespace

bool attribute_holds(Consultation& consultation, std::string_view key) {
  const auto attributes = attribute_table();
  const auto found = std::ranges::find(attributes, key, &Attribute::key);
  if (found == attributes.end()) return false;
  // Stops at the first check that fails, so its later questions are not put.
  for (const Check& check : found->checks) {
    if (!check_holds(consultation, check)) return false;
  }
  return true;
}

std::optional<std::string_view> find_recommendation(Consultation& consultation) {
  for (const Rule& rule : rule_table()) {
    if (all_hold(consultation, rule.conditions)) return rule.recommendation;
  }
  return std::nullopt;
}

void show_reasoning(console::Console& console, std::string_view recommendation) {
  const auto reasonings = reasoning_table();
  const auto found = std::ranges::find(reasonings, recommendation, &Reasoning::recommendation);
  if (found != reasonings.end()) write_lines(console, found->lines);
}

}  // namespace chooser
