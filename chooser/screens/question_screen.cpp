#include "chooser/screens/question_screen.h"

#include <algorithm>
#include <string_view>

#include "chooser/screens/screen_windows.h"
#include "chooser/screens/upper_key.h"
#include "chooser/screens/write_lines.h"

namespace chooser::screens {

using knowledge::index_of;
using knowledge::Question;
using knowledge::question;
using knowledge::QuestionId;
using knowledge::Reply;

Reply ScreenQuestions::ask(QuestionId id) {
  console::Console& con = console_;
  const Question& q = question(id);
  con.raise_window(questions_window);
  con.write_text(q.text);
  con.write_text(" ? ");
  con.raise_window(explanations_window);
  con.clear_window();
  show_explanation(con, q);
  if (notes_ != nullptr) show_note(con, q, (*notes_)[index_of(id)]);
  con.raise_window(questions_window);

  const std::optional<char> key = con.read_key();
  // End of input: the question stays unanswered on its line, where a later
  // rule may put it again.
  if (!key) return Reply::none;

  con.write_char(*key);
  con.new_line();
  switch (upper_key(*key)) {
    case 'Y':
      return Reply::yes;
    case 'N':
      return Reply::no;
    default:
      con.sound_bell();
      return Reply::invalid;
  }
}

void show_explanation(console::Console& console, const Question& q) {
  write_lines(console, q.explanation);
}

void show_note(console::Console& console, const Question& q, const std::vector<std::string>& note) {
  if (note.empty()) return;
  const std::size_t used = q.explanation.size();
  const std::size_t rows = explanations_rows;
  if (used >= rows) return;
  const std::size_t room = rows - used;
  const bool gap = room > note.size();
  const std::size_t shown = std::min(note.size(), gap ? note.size() : room);
  console.new_line();
  if (gap) console.new_line();
  for (std::size_t i = 0; i < shown; ++i) {
    // A line as wide as the window would wrap the cursor at once, and
    // scroll the window on its last row.
    console.write_text(std::string_view(note[i]).substr(0, explanations_columns - 1));
    if (i + 1 < shown) console.new_line();
  }
}

}  // namespace chooser::screens
