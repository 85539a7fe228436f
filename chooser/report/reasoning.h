// The rule base run on the data's answers, as the report tells it: the same
// engine and texts as the consultation, with the answers given instead of
// asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chooser/knowledge/answer_memory.h"
#include "chooser/knowledge/rule_base.h"
#include "chooser/report/report_model.h"

namespace chooser::report {

// Runs the rules on the data's answers (the reserve entry of data_answers is
// not read) and the reserve answer; without one the rules take no, and the
// recommendation with yes is kept beside.
ReasoningPart reason(const knowledge::Answers& data_answers, std::optional<bool> reserve);

// A condition of a rule as the rules saw it: its words and whether it held.
struct ConditionSeen {
  std::string words;
  bool held;
};

// The conditions of the rule up to the first that failed, evaluated on the
// answers.
std::vector<ConditionSeen> conditions_seen(const knowledge::Rule& rule,
                                           const knowledge::Answers& answers);

}  // namespace chooser::report
