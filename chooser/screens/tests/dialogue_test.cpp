// Whole consultations on the in-memory console: the eight dialogues that
// valid answers can lead to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "chooser/screens/run_chooser.h"
#include "chooser/screens/tests/questions_put.h"
#include "chooser/screens/tests/screen_text.h"

namespace chooser::screens {
namespace {

using testing::Pacing;
using testing::ScriptedKeyboard;

// The bare question texts. ScreenQuestions::ask writes " ? " after each, and the comparisons below
// add " ?" without the last blank.
const std::string reserve_q = "Will the grid be used for reserve calculations";
const std::string errors_q = "Is the data subject to large errors";
const std::string cyclic_q = "Is the data cyclic (repeating)";
const std::string trend_q = "Is there a regional trend to the data";
const std::string lines_q = "Is the data arranged in lines such as seismic lines";

// One recommendation shows the same reasoning whichever rule led to it, so the block lists both
// sets of conditions and serves the dialogues for rule 1 and rule 5 alike.
const std::vector<std::string> kriging_block{
    " 1). The data will be used for reserve calculations.",
    " 2). The data is subject to large errors.",
    "                       - OR -",
    " 1). The data will not be used for reserve calculations.",
    " 2). The data is subject to large errors.",
    " 3). The data is not cyclic.",
};
// With the heading " Reasoning :" these seven lines fill all 8 rows of the Explanations window. A
// newline after the last one would scroll the heading away and fail the comparison.
const std::vector<std::string> polygonal_block{
    " 1). The data will be used for reserve calculations.",
    " 2). The data is not subject to large errors.",
    "                        - OR -",
    " 1). The data will not be used for reserve calculations.",
    " 2). The data is not subject to large errors.",
    " 3). The data is not cyclic.",
    " 4). The data is in linear lines.",
};
const std::vector<std::string> trend_surface_block{
    " 1). The data will not be used for reserve calcuations.",
    " 2). The data is not subject to large errors.",
    " 3). The data is not cyclic.",
    " 4). There is a regional trend to the data.",
};
const std::vector<std::string> fourier_block{
    " 1). The data will not be used for reserve calcuations.",
    " 2). The data is cyclic.",
    " 3). There is not a regional trend to the data.",
};
const std::vector<std::string> inverse_distance_block{
    " 1). The data will not be used for reserve calcuations.",
    " 2). The data is not subject to large errors.",
    " 3). The data is not cyclic.",
    " 4). The data is not arranged in lines such as seismic lines.",
};
// Expected when no rule applies: both such dialogues end with the errors question, and its
// explanation stays in the window because no reasoning replaces it.
const std::vector<std::string> errors_explanation{
    "   For reserve calculations, data with a large potential error may be",
    "better modeled by using a kriging algorithm which gives approximations",
    "of what the data value should be, else use the polygonal algorithm.",
    "   For other than reserve calculations, kriging can be used to great",
    "advantage in cases where the data is non-cyclic and where there are",
    "great variations in the data as a result of sampling problems.",
};

// Fills up with empty rows to the height of a text area, so that the comparison also proves the
// rows below the text blank. A list longer than the height would be cut without notice.
std::vector<std::string> padded(std::vector<std::string> rows, std::size_t height) {
  rows.resize(height);
  return rows;
}

struct Dialogue {
  std::string name;
  std::string answers;
  std::vector<std::string> questions;  // put in this order
  std::string recommendation;          // empty: none could be determined
  std::vector<std::string> reasoning;
};

// GoogleTest prints the parameter of a failing test with this operator, so the report gives the
// name of the dialogue.
std::ostream& operator<<(std::ostream& os, const Dialogue& d) {
  return os << d.name;
}

class DialogueTest : public ::testing::TestWithParam<Dialogue> {};

TEST_P(DialogueTest, PutsTheQuestionsAndShowsTheConclusion) {
  const Dialogue& d = GetParam();
  ScriptedKeyboard device{Pacing::at_waits};
  // Three times Enter for the introduction pages, then 'c' for a colour monitor; the answers
  // follow.
  device.keys("\r\r\rc").keys(d.answers);  // then end of input at the restart prompt
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);

  std::vector<std::string> expected_put;
  for (const auto& q : d.questions) expected_put.push_back(q + " ?");
  // Comparing the whole lists checks the order and also that no question is put twice or in
  // excess: an answer already given must come from the memory.
  EXPECT_EQ(testing::questions_put(device), expected_put);

  const console::Screen& screen = device.shown();
  if (d.recommendation.empty()) {
    // The Questions and Answers window is 7 rows high with its frame, which leaves the 5 rows
    // compared here.
    EXPECT_EQ(testing::questions_area(screen),
              padded({" Conclusion:", " Unable to determine a gridding algorithm."}, 5));
    EXPECT_EQ(testing::explanations_area(screen), padded(errors_explanation, 8));
  } else {
    EXPECT_EQ(testing::questions_area(screen),
              padded({" Conclusion:",
                      " We suggest you use the " + d.recommendation + " gridding algorithm"},
                     5));
    std::vector<std::string> expected{" Reasoning :"};
    expected.insert(expected.end(), d.reasoning.begin(), d.reasoning.end());
    EXPECT_EQ(testing::explanations_area(screen), padded(expected, 8));
  }

  // The 11 leading blanks are prompt_col, 3, plus the 8 blanks with which restart_prompt itself
  // begins.
  EXPECT_EQ(testing::prompt_line(screen),
            "           Press 'R' To Re-start The Program, Any Other Key To Exit");
  // back() on an empty vector is undefined, so the test must stop here if the program never
  // waited.
  ASSERT_FALSE(device.waits().empty());
  // The frame's border adds 1 to each position: prompt_row 4 is screen row 5, and prompt_col 3 is
  // screen column 4. The cursor waits behind the 72 characters of the prompt.
  EXPECT_EQ(device.waits().back().row, 5);
  EXPECT_EQ(device.waits().back().col, 4 + 72);
}

// Answers in both cases are mixed in. After "nyy" the errors question is still put, but neither
// answer to it satisfies a rule, hence two dialogues without a recommendation. The names become
// parts of the test names, so they must be unique and hold no blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(
    AllAnswers, DialogueTest,
    ::testing::Values(
        Dialogue{"KrigingByRule1", "Yy", {reserve_q, errors_q}, "kriging", kriging_block},
        Dialogue{"PolygonalByRule2", "yn", {reserve_q, errors_q}, "polygonal", polygonal_block},
        Dialogue{"TrendSurfaceByRule3",
                 "nny",
                 {reserve_q, cyclic_q, trend_q},
                 "polynomial trend surface",
                 trend_surface_block},
        Dialogue{"FourierByRule4",
                 "nyn",
                 {reserve_q, cyclic_q, trend_q},
                 "double Fourier",
                 fourier_block},
        Dialogue{"NoneWithErrors", "nyyy", {reserve_q, cyclic_q, trend_q, errors_q}, "", {}},
        Dialogue{"NoneWithoutErrors", "nyyn", {reserve_q, cyclic_q, trend_q, errors_q}, "", {}},
        Dialogue{"KrigingByRule5",
                 "nnny",
                 {reserve_q, cyclic_q, trend_q, errors_q},
                 "kriging",
                 kriging_block},
        Dialogue{"PolygonalByRule6",
                 "nnnny",
                 {reserve_q, cyclic_q, trend_q, errors_q, lines_q},
                 "polygonal",
                 polygonal_block},
        Dialogue{"InverseDistanceByRule7",
                 "NNNNN",
                 {reserve_q, cyclic_q, trend_q, errors_q, lines_q},
                 "inverse distance or triangular",
                 inverse_distance_block}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace chooser::screens
