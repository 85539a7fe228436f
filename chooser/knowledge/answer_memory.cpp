#include "chooser/knowledge/answer_memory.h"

namespace chooser::knowledge {

void AnswerMemory::remember(QuestionId q, bool yes) {
  std::optional<bool>& slot = answers_[index_of(q)];
  if (slot) return;
  slot = yes;
  order_[count_++] = q;
}

std::vector<QuestionId> AnswerMemory::answered(bool yes) const {
  std::vector<QuestionId> questions;
  for (std::size_t i = 0; i < count_; ++i) {
    if (answer(order_[i]) == yes) questions.push_back(order_[i]);
  }
  return questions;
}

void clear_memory(AnswerMemory& memory) {
  memory.forget();
}

}  // namespace chooser::knowledge
