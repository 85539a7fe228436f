// The memory of the answers given in one consultation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chooser {

// Two kinds of fact, each naming a question by its text, each collection in
// the order in which the answers were given. A question stands at most once
// in the two together.
struct AnswerMemory {
  std::vector<std::string> xpositive;  // answered yes
  std::vector<std::string> xnegative;  // answered no
};

bool answered_yes(const AnswerMemory& memory, std::string_view question_text);
bool answered_no(const AnswerMemory& memory, std::string_view question_text);

// Forgets every yes-answer, then every no-answer.
void clear_memory(AnswerMemory& memory);

}  // namespace chooser
