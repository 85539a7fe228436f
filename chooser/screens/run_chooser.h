// The whole chooser program, from the first introduction page to its end.
#pragma once

#include "chooser/console/console.h"
#include "chooser/screens/question_notes.h"

namespace chooser::screens {

// Returns only by console::ProgramEnd.
void run_chooser(console::Console& console);

// The same, with what the user's data say below each explanation.
void run_chooser_with_notes(console::Console& console, const QuestionNotes& notes);

}  // namespace chooser::screens
