// The rules that turn the answers of a consultation into one recommended
// gridding algorithm, and the reasoning shown with each recommendation.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "consultation.h"
#include "questions.h"

namespace chooser {

// A direct check on one question: check_yes or check_no.
struct Check {
  enum class Kind { yes, no };
  Kind kind;
  QuestionId question;
};

// A named condition: holds when all its checks hold, taken in order.
struct Attribute {
  std::string_view key;
  std::span<const Check> checks;
};

// A condition of a rule: an attribute key, or a direct check.
struct Condition {
  enum class Kind { attribute, check };
  Kind kind;
  std::string_view attribute;  // for Kind::attribute
  Check check;                 // for Kind::check
};

struct Rule {
  std::string_view recommendation;
  std::span<const Condition> conditions;
};

struct Reasoning {
  std::string_view recommendation;
  std::span<const std::string_view> lines;
};

// The knowledge of the chooser, in the order in which it is tried.
std::span<const Attribute> attribute_table();
std::span<const Rule> rule_table();
std::span<const Reasoning> reasoning_table();

// Whether the named attribute holds; a key not in the table does not hold.
bool attribute_holds(Consultation& consultation, std::string_view key);

// The recommendation of the first rule whose conditions all hold, or none.
// Throws ConsultationAbandoned when the user answers with an invalid key.
std::optional<std::string_view> find_recommendation(Consultation& consultation);

// Writes the reasoning block of the recommendation into the current window.
void show_reasoning(console::Console& console, std::string_view recommendation);

}  // namespace chooser
