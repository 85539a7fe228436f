// The rules that turn the answers of a consultation into one recommended
// gridding algorithm with its reasoning. The engine talks only to a source
// of answers, never to a screen.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "chooser/knowledge/inquiry.h"
#include "chooser/knowledge/questions.h"

namespace chooser::knowledge {

// A direct check on one question: check_yes or check_no.
struct Check {
  enum class Kind { yes, no };
  Kind kind;
  QuestionId question;
};

enum class AttributeId { reserve, cyclic, linear, normal };

// A named condition: holds when all its checks hold, taken in order.
struct Attribute {
  AttributeId id;
  std::span<const Check> checks;
};

// A condition of a rule: an attribute, or a direct check.
using Condition = std::variant<AttributeId, Check>;

struct Rule {
  std::string_view recommendation;
  // Written line by line into the Explanations window under the
  // recommendation; every line but the last is followed by a newline.
  std::span<const std::string_view> reasoning;
  std::span<const Condition> conditions;
};

// The knowledge of the chooser: the attributes by AttributeId, the rules in
// the order in which they are tried.
std::span<const Attribute> attribute_table();
std::span<const Rule> rule_table();

// Whether the attribute holds; stops at the first check that does not, so
// its later questions are not put.
Outcome attribute_holds(Inquiry& inquiry, AttributeId id);

// One rule tried: its place in the rule table and how it came out.
struct RuleTried {
  std::size_t rule;
  Outcome outcome;
  bool operator==(const RuleTried&) const = default;
};

struct Finding {
  const Rule* rule = nullptr;  // the first rule that held; none if none did
  bool abandoned = false;      // a reply was neither yes nor no
  std::vector<RuleTried> trace;
};

// Tries the rules in order until one holds or the consultation is
// abandoned.
Finding find_recommendation(Inquiry& inquiry);

// The same from a set of answers: a question without an answer fails the
// check that puts it.
Finding find_recommendation(const Answers& answers);

}  // namespace chooser::knowledge
