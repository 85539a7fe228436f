#include "answer_memory.h"

#include <algorithm>

namespace chooser {

bool answered_yes(const AnswerMemory& memory, std::string_view question_text) {
  return std::ranges::find(memory.xpositive, question_text) != memory.xpositive.end();
}

bool answered_no(const AnswerMemory& memory, std::string_view question_text) {
  return std::ranges::find(memory.xnegative, question_text) != memory.xnegative.end();
}

void clear_memory(AnswerMemory& memory) {
  memory.xpositive.clear();
  memory.xnegative.clear();
}

}  // namespace chooser
