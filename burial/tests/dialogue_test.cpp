// The set-up dialogue: the banner and help pages as they are laid out, and
// the questions that are repeated until their answer is accepted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "burial/formats.h"
#include "burial/run_setup.h"
#include "burial/tests/run_burial.h"
#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"

namespace burial {
namespace {

// The records a FORMAT gives, written to a file unit, where no character is
// taken as carriage control.
std::vector<std::string> records_of(const fmtio::Format Formats::*which) {
  ScratchDir dir;
  std::istringstream keyboard;
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, dir.path());
  const Formats formats;
  fmtio::open_unit(io, 11, "PAGE.TXT", fmtio::OpenMode::new_file);
  fmtio::write_formatted(io, 11, formats.*which);
  fmtio::close_unit(io, 11);
  std::vector<std::string> records;
  std::istringstream text(dir.read("PAGE.TXT"));
  // getline splits at the line feed and leaves the carriage return, which must be there and is
  // removed so that callers compare bare text.
  for (std::string line; std::getline(text, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "record without CR LF";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    records.push_back(line);
  }
  return records;
}

// An empty line counts as blank too, since the search finds no other character in it.
bool is_blank(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

TEST(DialoguePages, BannerLeansFourRowsOfBlockLetters) {
  const auto lines = records_of(&Formats::banner);
  // ASSERT rather than EXPECT, because the fixed indexes below reach up to 8 and need all nine
  // lines.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_TRUE(is_blank(lines[0]));
  for (int row = 0; row < 4; ++row) {
    const std::string& line = lines[1 + row];
    SCOPED_TRACE(line);
    // The indent shrinks by one per row, from 8 blanks to 5, which gives the letters their slant.
    EXPECT_EQ(line.substr(0, 8 - row), std::string(8 - row, ' ')) << "indent";
    EXPECT_EQ(line.find_first_not_of(" $"), std::string::npos);
    EXPECT_NE(line.find('$'), std::string::npos);
  }
  EXPECT_TRUE(is_blank(lines[5]));
  EXPECT_EQ(lines[6], std::string(10, ' ') + "BURIAL AND MATURATION HISTORY OF HYDROCARBONS");
  EXPECT_TRUE(is_blank(lines[7]));
  EXPECT_TRUE(is_blank(lines[8]));
}

// Line counts of one help page from top to bottom. The total also covers the blank lines after the
// wait line: on the first page 24 - (1 + 10 + 5 + 1) = 7 of them.
struct PageLayout {
  const fmtio::Format Formats::*page;
  std::size_t total;
  std::size_t leading_empty;
  std::size_t text_lines;
  std::size_t empty_before_wait;
  const char* wait;
};

TEST(DialoguePages, HelpPagesHaveTheirLineCountsAndWaitLines) {
  const PageLayout layouts[] = {
      {&Formats::help_page_1, 24, 1, 10, 5, "     (more. . .press <carriage return>)"},
      {&Formats::help_page_2, 23, 0, 14, 3, "     (continue. . .press <carriage return>)"},
  };
  for (const auto& layout : layouts) {
    const auto lines = records_of(layout.page);
    ASSERT_EQ(lines.size(), layout.total) << layout.wait;
    std::size_t at = 0;
    for (std::size_t i = 0; i < layout.leading_empty; ++i) EXPECT_TRUE(is_blank(lines[at++]));
    for (std::size_t i = 0; i < layout.text_lines; ++i, ++at) {
      EXPECT_FALSE(is_blank(lines[at])) << "line " << at;
      // The file unit keeps column one as it is; a blank there means single spacing on the screen,
      // so no letter of the text is lost as a control character.
      EXPECT_EQ(lines[at][0], ' ') << "carriage control of line " << at;
      EXPECT_LE(lines[at].size(), 80u) << lines[at];
    }
    for (std::size_t i = 0; i < layout.empty_before_wait; ++i) EXPECT_TRUE(is_blank(lines[at++]));
    EXPECT_EQ(lines[at++], layout.wait);
    while (at < lines.size()) EXPECT_TRUE(is_blank(lines[at++]));
  }
}

struct SetupRun {
  SetupChoices setup;
  std::string screen;
};

// Runs the set-up alone; typed must hold a line for each read, including one for every help page
// shown and every refused answer.
SetupRun setup_with(const std::string& typed) {
  ScratchDir dir;
  std::istringstream keyboard(typed);
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, dir.path());
  const Formats formats;
  SetupRun run;
  run_setup(io, formats, run.setup);
  run.screen = screen.str();
  return run;
}

TEST(Dialogue, SetupFillsTheAnswersAndCutsTheTitleAt72) {
  const std::string long_title(80, 'T');
  // The 80-character title uses up its whole line, so the surplus 8 characters are not taken as a
  // menu choice.
  const auto run = setup_with("n\n" + long_title + "\n2\ny\nN\n");
  EXPECT_EQ(run.setup.title, std::string(72, 'T'));
  EXPECT_EQ(run.setup.source, EntrySource::file);
  EXPECT_TRUE(run.setup.metric);
  EXPECT_FALSE(run.setup.shale_known);
  EXPECT_EQ(count_of(run.screen, "VESKARO MENU"), 1);
  EXPECT_EQ(count_of(run.screen, "(more. . ."), 0);

  // The empty first line declines the help; the 7-character title is padded with 65 blanks to 72.
  const auto short_title = setup_with("\nBasin A\n1\nn\ny\n");
  EXPECT_EQ(short_title.setup.title, "Basin A" + std::string(65, ' '));
}

struct RepeatCase {
  const char* typed;
  const char* question;
  int times;
};

TEST(Dialogue, QuestionsRepeatUntilTheAnswerIsAccepted) {
  // In the first case 3, 0 and an empty line are refused and 1 is accepted, so the prompt shows 4
  // times. In the last, an empty line is refused and yes is accepted by its first letter, so the
  // final n is left unread.
  const RepeatCase cases[] = {
      {"n\nt\n3\n0\n\n1\ny\ny\n", "Choose one: ", 4},
      {"n\nt\n3\n1\ny\ny\n", "VESKARO MENU", 2},
      {"n\nt\n1\n\nx\nY\ny\n", "Stratal thickness in metric units? ", 3},
      {"n\nt\n1\nN\n\nyes\nn\n", "Shale % known for each interval? ", 2},
  };
  for (const auto& c : cases) {
    const auto run = setup_with(c.typed);
    EXPECT_EQ(count_of(run.screen, c.question), c.times) << c.typed;
    EXPECT_EQ(count_of(run.screen, "BURIAL AND MATURATION HISTORY"), 1) << "banner once";
  }
}

TEST(Dialogue, OnlyYOrLowerYShowsTheHelpPages) {
  const struct {
    const char* answer;
    int pages;
  } cases[] = {{"y", 1}, {"Y", 1}, {"", 0}, {"n", 0}, {"yes", 1}, {"x", 0}};
  for (const auto& c : cases) {
    // The two empty lines answer the waits when help is shown. Otherwise the first becomes the
    // title, and the menu refuses the second and the t, so each case still reaches the 1 and ends
    // with the keyboard source.
    const auto run = setup_with(std::string(c.answer) + "\n\n\nt\n1\ny\ny\n");
    EXPECT_EQ(count_of(run.screen, "(more. . .press <carriage return>)"), c.pages) << c.answer;
    EXPECT_EQ(count_of(run.screen, "(continue. . .press <carriage return>)"), c.pages) << c.answer;
    EXPECT_EQ(run.setup.source, EntrySource::keyboard) << c.answer;
  }
}

}  // namespace
}  // namespace burial
