// The question engine: the answer memory, the echo, invalid and extended
// keys, failed key reads, and starting over.
#include "chooser/knowledge/question_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "chooser/knowledge/rule_base.h"
#include "chooser/screens/consult.h"
#include "chooser/screens/consultation_screen.h"
#include "chooser/screens/question_screen.h"
#include "chooser/screens/run_chooser.h"
#include "chooser/screens/tests/questions_put.h"
#include "chooser/screens/tests/screen_text.h"

namespace chooser::screens {

using knowledge::AnswerMemory;
using knowledge::Answers;
using knowledge::attribute_holds;
using knowledge::AttributeId;
using knowledge::Check;
using knowledge::check_no;
using knowledge::check_yes;
using knowledge::clear_memory;
using knowledge::find_recommendation;
using knowledge::Finding;
using knowledge::Inquiry;
using knowledge::Outcome;
using knowledge::QuestionId;

namespace {

using testing::Pacing;
using testing::questions_put;
using testing::ScriptedKeyboard;

const std::string reserve_q = "Will the grid be used for reserve calculations";
const std::string errors_q = "Is the data subject to large errors";
const std::string cyclic_q = "Is the data cyclic (repeating)";
const std::string trend_q = "Is there a regional trend to the data";
const std::string lines_q = "Is the data arranged in lines such as seismic lines";
// The restart prompt and the instruction line start at the same column, 3 inside the frame. The
// prompt has 8 blanks of its own and so shows 11 here, the instruction line just 3.
const std::string restart_line =
    "           Press 'R' To Re-start The Program, Any Other Key To Exit";
const std::string instruction =
    "   Answer the questions (y/n) to obtain a gridding algorithm recommendation";
// Enter for each of the three introduction pages, then 'c' for colour: the keys that bring
// run_chooser to its first question.
const std::string to_consultation = "\r\r\rc";

// Runs the rule base on a consultation screen and hands the consultation
// to the check afterwards.
template <typename Check>
void run_rule_base(ScriptedKeyboard& device, Check check) {
  // Goes round the introduction and the monitor question, so the script begins with the first
  // answer. No conclusion is written either: the check finds the windows as the last question left
  // them.
  console::run_in_memory(device, [&](console::Console& c) {
    set_up_screen(c, Monitor::colour);
    ScreenQuestions questions{c};
    Consultation consultation{c, Inquiry{questions}};
    const Finding finding = find_recommendation(consultation.inquiry);
    // Folds the finding into one value: "abandoned", the recommendation of the rule that applied,
    // or nothing when no rule did.
    std::optional<std::string_view> result;
    if (finding.abandoned) {
      result = "abandoned";
    } else if (finding.rule) {
      result = finding.rule->recommendation;
    }
    // The check must run in here, while the console and the consultation still exist.
    check(consultation, result);
  });
}

// An attribute is named by its id only: a misspelt name cannot stand in a
// condition.
static_assert(!std::is_invocable_v<decltype(attribute_holds), Inquiry&, std::string_view>);

// All 8 rows are given, so a comparison also shows that nothing of an earlier, longer text is left
// below the explanation.
std::vector<std::string> reserve_explanation_rows() {
  return {"   Some gridding algorithms will chop off the highest and lowest values",
          "of a data set and therefore are useless when the gridding involves a",
          "reserve calculation.",
          "",
          "",
          "",
          "",
          ""};
}

TEST(AnswerMemory, KeepsEachKindInAnswerOrderAndAnswersWithoutAsking) {
  ScriptedKeyboard device{Pacing::at_waits};
  // 0x98 (y with diaeresis) upper-cases to "Y" and counts as yes.
  device.keys("nNnn\x98");
  // The keys answer no to reserve, cyclic, trend and errors and yes to lines, which is the way to
  // "polygonal" by rule 6.
  run_rule_base(device, [&](Consultation& k, std::optional<std::string_view> result) {
    EXPECT_EQ(result, "polygonal");
    using Q = QuestionId;
    // A reference, so that the checks after clear_memory look at the emptied memory and not at an
    // old copy.
    const AnswerMemory& memory = k.inquiry.memory;
    EXPECT_EQ(memory.xnegative(),
              (std::vector<QuestionId>{Q::reserve, Q::cyclic, Q::trend, Q::errors}));
    EXPECT_EQ(memory.xpositive(), (std::vector<QuestionId>{Q::lines}));
    // The keys are echoed as typed; the fifth line scrolled the first away.
    EXPECT_EQ(testing::questions_area(k.console.screen()),
              (std::vector<std::string>{cyclic_q + " ? N", trend_q + " ? n", errors_q + " ? n",
                                        lines_q + " ? \x98", ""}));

    // The number of waits is noted first; if it is the same after the calls below, they were
    // answered from the memory without reading a key.
    const auto waits = device.waits().size();
    // Each check gives yes when the remembered answer is the one it looks for: reserve was
    // answered no, so check_yes fails and check_no succeeds.
    EXPECT_EQ(check_yes(k.inquiry, Q::reserve), Outcome::no);
    EXPECT_EQ(check_no(k.inquiry, Q::reserve), Outcome::yes);
    EXPECT_EQ(check_no(k.inquiry, Q::lines), Outcome::no);
    EXPECT_EQ(attribute_holds(k.inquiry, AttributeId::normal), Outcome::yes);
    EXPECT_EQ(device.waits().size(), waits);  // nothing was asked

    // Both lists and the answers must be emptied together, or a new consultation would go on with
    // replies from the old one.
    clear_memory(k.inquiry.memory);
    EXPECT_TRUE(memory.xpositive().empty());
    EXPECT_TRUE(memory.xnegative().empty());
    EXPECT_EQ(memory.answers(), Answers{});
  });
  EXPECT_TRUE(device.script_used_up());
}

TEST(QuestionEngine, InvalidKeyAbandonsWithTheBellAndRestartAsksAgain) {
  ScriptedKeyboard device{Pacing::at_waits};
  // 'y' answers the reserve question, 'x' is invalid for the errors question, 'r' restarts, and
  // "nny" then leads to the trend surface by rule 3.
  device.keys(to_consultation).keys("yxrnny");
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  EXPECT_EQ(device.bell_count(), 1);

  const auto& waits = device.waits();
  // Screen row 5 belongs to the restart prompt alone: the pages, the monitor box and the questions
  // all wait further down, so the first match is the right one.
  const auto restart = std::ranges::find(waits, 5, &testing::Wait::row);
  // Checked before the next line, because stepping past end() is undefined.
  ASSERT_NE(restart, waits.end());
  ASSERT_NE(restart + 1, waits.end());
  EXPECT_EQ(testing::prompt_line(restart->screen), restart_line);
  // The 'x' is on the screen because ask echoes a key before it judges it, and no conclusion
  // follows an abandoned consultation.
  EXPECT_EQ(testing::questions_area(restart->screen),
            (std::vector<std::string>{reserve_q + " ? y", errors_q + " ? x", "", "", ""}));
  EXPECT_EQ(testing::explanations_area(restart->screen)[0],
            "   For reserve calculations, data with a large potential error may be");

  // The memory was emptied: the reserve question is put again, in an empty
  // window, under the instruction line.
  const auto& again = *(restart + 1);
  EXPECT_EQ(testing::questions_area(again.screen),
            (std::vector<std::string>{reserve_q + " ?", "", "", "", ""}));
  EXPECT_EQ(testing::prompt_line(again.screen), instruction);
  EXPECT_EQ(testing::questions_area(device.shown())[1],
            " We suggest you use the polynomial trend surface gridding algorithm");
}

TEST(QuestionEngine, ExtendedKeyIsAnInvalidAnswerAndItsSecondHalfIsDiscarded) {
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys(to_consultation).extended(0x48);  // cursor up
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  EXPECT_EQ(device.bell_count(), 1);
  // The restart prompt waited for a new key instead of taking the scan code.
  ASSERT_FALSE(device.waits().empty());
  EXPECT_EQ(device.waits().back().row, 5);
  const console::Screen& screen = device.shown();
  EXPECT_EQ(testing::prompt_line(screen), restart_line);
  // The cell of the echo: row 8 is the window's row 7 plus its border, column 3 its column 2 plus
  // the border, and the last 3 steps over " ? ". The key's first half is 0x00, which may be stored
  // as it is or as a blank.
  const auto echo = screen[8][3 + static_cast<int>(reserve_q.size()) + 3].ch;
  EXPECT_TRUE(echo == 0 || echo == ' ') << static_cast<int>(echo);
  EXPECT_EQ(testing::questions_area(screen)[1], "");
}

TEST(QuestionEngine, FailedKeyReadFailsTheRuleAndTheNextRuleAsksOnTheSameLine) {
  ScriptedKeyboard device{Pacing::at_waits};
  // The first read fails, so rule 1 fails without a remembered answer. Rule 2 puts the reserve
  // question again and gets 'y', then 'n' for errors.
  device.keys(to_consultation).end_of_input().keys("yn");
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  // The unanswered question leaves the cursor on its line, so the second copy follows it: 46 + 3 +
  // 46 + 2 = 97 characters. The window holds 74 in a row, and the other 23, " reserve calculations
  // ?", wrap to the next row.
  const std::string twice = reserve_q + " ? " + reserve_q + " ?";
  EXPECT_EQ(questions_put(device),
            (std::vector<std::string>{reserve_q + " ?", twice.substr(74), errors_q + " ?"}));
  // The last three waits are the repeated reserve question, the errors question and the restart
  // prompt.
  const auto& second = device.waits()[device.waits().size() - 3];
  EXPECT_EQ(testing::questions_area(second.screen)[0], twice.substr(0, 74));
  // A failed read is no reply, not an invalid one, so it must not ring the bell.
  EXPECT_EQ(device.bell_count(), 0);
  EXPECT_EQ(testing::questions_area(device.shown())[1],
            " We suggest you use the polygonal gridding algorithm");
}

TEST(QuestionEngine, ClosedInputFailsEveryRuleAndEndsAtTheRestartPrompt) {
  ScriptedKeyboard device{Pacing::at_waits};
  device.keys(to_consultation);
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  // Rules 1 to 7 each put their first question once.
  EXPECT_EQ(questions_put(device).size(), 7u);
  const console::Screen& screen = device.shown();
  EXPECT_EQ(testing::questions_area(screen),
            (std::vector<std::string>{" Conclusion:", " Unable to determine a gridding algorithm.",
                                      "", "", ""}));
  // The last question put was the reserve question, by rule 7.
  EXPECT_EQ(testing::explanations_area(screen), reserve_explanation_rows());
  EXPECT_EQ(testing::prompt_line(screen), restart_line);
  EXPECT_EQ(device.bell_count(), 0);
}

TEST(QuestionEngine, RestartAfterAConclusionStartsAfresh) {
  ScriptedKeyboard device{Pacing::at_waits};
  // "yy" gives kriging, 'r' restarts, and "yn" gives polygonal, a different result that cannot be
  // left over from the first consultation.
  device.keys(to_consultation).keys("yyryn");
  EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  const auto& waits = device.waits();
  ASSERT_GE(waits.size(), 4u);
  // Counted from the end: the reserve question after the restart, the errors question, the restart
  // prompt. At this wait the old conclusion and reasoning must be gone from both windows.
  const auto& first_again = waits[waits.size() - 3];
  EXPECT_EQ(testing::questions_area(first_again.screen),
            (std::vector<std::string>{reserve_q + " ?", "", "", "", ""}));
  EXPECT_EQ(testing::explanations_area(first_again.screen), reserve_explanation_rows());
  EXPECT_EQ(testing::prompt_line(first_again.screen), instruction);
  EXPECT_EQ(testing::questions_area(device.shown())[1],
            " We suggest you use the polygonal gridding algorithm");
}

}  // namespace
}  // namespace chooser::screens
