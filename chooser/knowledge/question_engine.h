// Establishes yes/no facts for the rule base: answers from the memory, or
// puts the question to the source of answers and remembers the reply at
// once.
#pragma once

#include "chooser/knowledge/inquiry.h"

namespace chooser::knowledge {

// Yes when the answer is yes; puts the question when it is not yet
// answered. Abandoned on a reply other than yes or no.
Outcome check_yes(Inquiry& inquiry, QuestionId q);

// The mirror of check_yes: yes when the answer is no.
Outcome check_no(Inquiry& inquiry, QuestionId q);

// Puts the question, remembers the reply and returns whether it equals the
// expected answer. A question without a reply stays unanswered and the
// check does not hold.
Outcome put_question(Inquiry& inquiry, QuestionId q, bool expected);

// Stores a yes or no reply and returns it; any other reply abandons the
// consultation.
Outcome remember_answer(Inquiry& inquiry, QuestionId q, Reply reply);

}  // namespace chooser::knowledge
