// What the rule base needs to establish its facts: a source of answers to
// the questions it puts, and the memory of the answers given. Nothing here
// talks to a screen.
#pragma once

#include "chooser/knowledge/answer_memory.h"
#include "chooser/knowledge/questions.h"

namespace chooser::knowledge {

// How a check, a condition or a rule came out: yes (it holds), no (it does
// not), or abandoned (the user gave an answer that is neither yes nor no,
// and the consultation goes no further).
enum class Outcome { yes, no, abandoned };

// The reply to a question put: yes, no, none (no answer could be had, the
// question stays unanswered) or invalid (neither yes nor no).
enum class Reply { yes, no, none, invalid };

class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  // Puts the question, which is not yet answered, and returns the reply.
  virtual Reply ask(QuestionId q) = 0;
};

// Answers from a given set; a question without an answer gets none.
class GivenAnswers : public AnswerSource {
 public:
  explicit GivenAnswers(const Answers& answers) : answers_(answers) {}
  Reply ask(QuestionId q) override {
    const std::optional<bool> answer = answers_[index_of(q)];
    if (!answer) return Reply::none;
    return *answer ? Reply::yes : Reply::no;
  }

 private:
  Answers answers_;
};

// One consultation's reasoning.
struct Inquiry {
  AnswerSource& source;
  AnswerMemory memory{};
};

}  // namespace chooser::knowledge
