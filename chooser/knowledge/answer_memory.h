// The memory of the answers given in one consultation.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "chooser/knowledge/questions.h"

namespace chooser::knowledge {

// An answer for each question, by QuestionId: yes, no, or not given.
using Answers = std::array<std::optional<bool>, question_count>;

// Holds at most one answer per question, and the order in which they were
// given.
class AnswerMemory {
 public:
  std::optional<bool> answer(QuestionId q) const { return answers_[index_of(q)]; }
  const Answers& answers() const { return answers_; }

  // Keeps the answer of a question not yet answered; an answered question
  // keeps its first answer.
  void remember(QuestionId q, bool yes);

  // The questions answered yes (or no), in answer order.
  std::vector<QuestionId> answered(bool yes) const;
  std::vector<QuestionId> xpositive() const { return answered(true); }
  std::vector<QuestionId> xnegative() const { return answered(false); }

  // Forgets every answer.
  void forget() { *this = {}; }

 private:
  Answers answers_{};
  std::array<QuestionId, question_count> order_{};
  std::size_t count_ = 0;
};

// Forgets every yes-answer and every no-answer.
void clear_memory(AnswerMemory& memory);

}  // namespace chooser::knowledge
