// Establishes yes/no facts for the rule base: answers from the memory, or
// puts the question in the Questions and Answers window with its explanation
// in the Explanations window and remembers the reply at once.
#pragma once

#include <string_view>

#include "consultation.h"
#include "questions.h"

namespace chooser {

// True when the answer is yes; puts the question when it is not yet
// answered. Throws ConsultationAbandoned on a key other than yes or no.
bool check_yes(Consultation& consultation, const Question& q);

// The mirror of check_yes: true when the answer is no.
bool check_no(Consultation& consultation, const Question& q);

// Puts the question, remembers the reply and returns whether it equals the
// expected reply ("Y" or "N"). A failed key read leaves the question
// unanswered and returns false.
bool put_question(Consultation& consultation, const Question& q, std::string_view expected);

// Stores a "Y" or "N" reply; on any other reply sounds the bell and throws
// ConsultationAbandoned.
void remember_answer(Consultation& consultation, const Question& q, std::string_view reply);

// Writes the explanation of the question into the current window.
void show_explanation(console::Console& console, const Question& q);

}  // namespace chooser
