// The consultation with notes of the data: each note stands below its
// question's explanation, within the window, and the answers typed decide.
#include "chooser/screens/question_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chooser/knowledge/questions.h"
#include "chooser/screens/run_chooser.h"
#include "chooser/screens/tests/questions_put.h"
#include "chooser/screens/tests/screen_text.h"

namespace chooser::screens {

using knowledge::index_of;
using knowledge::question;
using knowledge::QuestionId;

namespace {

using testing::Pacing;
using testing::ScriptedKeyboard;

// As read back from the screen: trailing blanks dropped.
std::vector<std::string> explanation_of(QuestionId id) {
  std::vector<std::string> lines;
  for (std::string_view line : question(id).explanation)
    lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
  return lines;
}

std::vector<std::string> rows(std::vector<std::string> lines) {
  lines.resize(8);
  return lines;
}

TEST(QuestionNotes, StandBelowTheExplanationWithinTheWindow) {
  QuestionNotes notes;
  notes[index_of(QuestionId::errors)] = {"E1", "E2", "E3 has no room"};
  notes[index_of(QuestionId::trend)] = {"T1"};
  notes[index_of(QuestionId::lines)] = {"L1", std::string(80, 'w')};

  ScriptedKeyboard device{Pacing::at_waits};
  // The notes of the data say otherwise; the keys decide: polygonal by rule 6.
  device.keys("\r\r\rc").keys("nnnny");
  EXPECT_EQ(console::run_in_memory(device,
                                   [&](console::Console& c) { run_chooser_with_notes(c, notes); }),
            0);

  auto with = [](QuestionId id, std::vector<std::string> below) {
    std::vector<std::string> lines = explanation_of(id);
    lines.insert(lines.end(), below.begin(), below.end());
    return rows(lines);
  };
  const std::vector<std::vector<std::string>> expected{
      rows(explanation_of(QuestionId::reserve)),
      rows(explanation_of(QuestionId::cyclic)),
      with(QuestionId::trend, {"", "T1"}),
      // Six lines of explanation leave two rows and no room for a gap.
      with(QuestionId::errors, {"E1", "E2"}),
      // A line as wide as the window or wider is cut to one column less.
      with(QuestionId::lines, {"", "L1", std::string(73, 'w')}),
  };
  std::vector<std::vector<std::string>> shown;
  for (const auto& wait : device.waits()) {
    if (wait.row >= 8 && wait.row <= 12 && wait.screen[7][2].ch == 0xDA)
      shown.push_back(testing::explanations_area(wait.screen));
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(testing::questions_area(device.shown())[1],
            " We suggest you use the polygonal gridding algorithm");
}

}  // namespace
}  // namespace chooser::screens
