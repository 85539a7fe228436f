/*
 * Builds the note for each data question: the evidence's summary, wrapped to the window, with the
 * suggested answer above it when the explanation leaves enough rows.
 */
#include "chooser/cli/screen_notes.h"

#include "chooser/report/text_layout.h"
#include "chooser/screens/screen_windows.h"

namespace chooser::cli {

using knowledge::index_of;
using knowledge::question;
using report::DataAnswer;
using report::fill;
using screens::explanations_columns;
using screens::explanations_rows;
using screens::QuestionNotes;

QuestionNotes screen_notes(const std::vector<DataAnswer>& answers) {
  // A line as wide as the window would wrap the cursor at once.
  constexpr std::size_t width = explanations_columns - 1;
  QuestionNotes notes;
  for (const DataAnswer& a : answers) {
    std::vector<std::string> summary = fill(a.evidence.summary, width);
    std::vector<std::string> lines{std::string("Your data suggest: ") +
                                   (a.evidence.answer ? "yes" : "no") + "."};
    lines.insert(lines.end(), summary.begin(), summary.end());
    const std::size_t explanation = question(a.question).explanation.size();
    // The answer line costs one row. In a window of 12 rows, an explanation of 8 and a summary of
    // 3 make 8 + 4 = 12 and keep it; a summary of 4 makes 13, so the summary stands alone.
    notes[index_of(a.question)] = explanation + lines.size() <= explanations_rows ? lines : summary;
  }
  return notes;
}

}  // namespace chooser::cli
