// The data's evidence as the consultation shows it, below the explanation of
// each data question.
#pragma once

#include <vector>

#include "chooser/report/report_model.h"
#include "chooser/screens/question_notes.h"

namespace chooser::cli {

// For each data question: the suggested answer on a line of its own where
// the window has room for it, then the evidence's summary.
screens::QuestionNotes screen_notes(const std::vector<report::DataAnswer>& answers);

}  // namespace chooser::cli
