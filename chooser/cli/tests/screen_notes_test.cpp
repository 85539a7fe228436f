// The evidence as the consultation shows it: what fits below each
// explanation.
#include "chooser/cli/screen_notes.h"

#include <gtest/gtest.h>

#include <string>

#include "chooser/report/tests/sample_report.h"

namespace chooser::cli {

using knowledge::index_of;
using knowledge::QuestionId;
using screens::QuestionNotes;

namespace {

// The summary is cut to the room left under each question's own text, so the same report gives
// notes of different lengths.
TEST(ScreenNotes, SuggestTheAnswerWhereTheWindowHasRoom) {
  report::Report r = report::testing::line_survey_report(std::nullopt);
  // Two 60-letter words and a space make 121 characters, too many for one line, so the summary has
  // to break at the space.
  r.answers[0].evidence.summary = std::string(60, 'e') + " " + std::string(60, 'f');
  const QuestionNotes notes = screen_notes(r.answers);

  // Below the six lines on large errors only the summary fits.
  EXPECT_EQ(notes[index_of(QuestionId::errors)],
            (std::vector<std::string>{std::string(60, 'e'), std::string(60, 'f')}));
  EXPECT_EQ(notes[index_of(QuestionId::lines)],
            (std::vector<std::string>{"Your data suggest: yes.",
                                      "97% of the points lie on 10 straight lines."}));
  EXPECT_EQ(notes[index_of(QuestionId::cyclic)][0], "Your data suggest: no.");
  // A question with nothing to show keeps its place in the notes with an empty list.
  EXPECT_TRUE(notes[index_of(QuestionId::reserve)].empty());
}

TEST(ScreenNotes, FillLongSummariesToTheWindow) {
  report::Report r = report::testing::line_survey_report(std::nullopt);
  std::string words;
  // Ten words take 69 characters with their spaces and an eleventh would make 76, past the limit
  // of 73. Twenty words therefore need two lines, three with the suggestion.
  for (int i = 0; i < 20; ++i) words += "sixsix ";
  r.answers[3].evidence.summary = words;
  const QuestionNotes notes = screen_notes(r.answers);
  const std::vector<std::string>& lines = notes[index_of(QuestionId::lines)];
  EXPECT_GT(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 73u) << line;
}

}  // namespace
}  // namespace chooser::cli
