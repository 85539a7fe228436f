// The questions of the rule base as the user meets them: put in the
// Questions and Answers window with the explanation in the Explanations
// window, answered with one key.
#pragma once

#include "console/console.h"
#include "inquiry.h"
#include "questions.h"

namespace chooser {

class ScreenQuestions : public AnswerSource {
 public:
  explicit ScreenQuestions(console::Console& console) : console_(console) {}

  // Echoes the key; 'Y' and 'N' in either case are yes and no, any other
  // key sounds the bell and is invalid. End of input is no reply.
  Reply ask(QuestionId q) override;

 private:
  console::Console& console_;
};

// Writes the explanation of the question into the current window.
void show_explanation(console::Console& console, const Question& q);

}  // namespace chooser
