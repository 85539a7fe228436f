// What the user's data say about the questions, shown on the screen below a
// question's explanation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chooser/knowledge/questions.h"

namespace chooser::screens {

// Lines by QuestionId, each at most as wide as the Explanations window; no
// lines for a question the data say nothing about.
using QuestionNotes = std::array<std::vector<std::string>, knowledge::question_count>;

}  // namespace chooser::screens
