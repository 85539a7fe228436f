// The questions of the rule base as the user meets them: put in the
// Questions and Answers window with the explanation in the Explanations
// window, answered with one key.
#pragma once

#include "chooser/console/console.h"
#include "chooser/knowledge/inquiry.h"
#include "chooser/knowledge/questions.h"
#include "chooser/screens/question_notes.h"

namespace chooser::screens {

class ScreenQuestions : public knowledge::AnswerSource {
 public:
  explicit ScreenQuestions(console::Console& console) : console_(console) {}
  // With notes: what the data say stands below each explanation.
  ScreenQuestions(console::Console& console, const QuestionNotes& notes)
      : console_(console), notes_(&notes) {}

  // Echoes the key; 'Y' and 'N' in either case are yes and no, any other
  // key sounds the bell and is invalid. End of input is no reply.
  knowledge::Reply ask(knowledge::QuestionId q) override;

 private:
  console::Console& console_;
  const QuestionNotes* notes_ = nullptr;
};

// Writes the explanation of the question into the current window.
void show_explanation(console::Console& console, const knowledge::Question& q);

// Writes the note below the explanation just written, after an empty line
// where the window has room for one; lines beyond its last row are left
// out, and the last line written ends without a newline, so the window
// never scrolls.
void show_note(console::Console& console, const knowledge::Question& q,
               const std::vector<std::string>& note);

}  // namespace chooser::screens
