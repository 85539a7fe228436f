#include "question_screen.h"

#include "screen_windows.h"
#include "upper_key.h"
#include "write_lines.h"

namespace chooser {

Reply ScreenQuestions::ask(QuestionId id) {
  console::Console& con = console_;
  const Question& q = question(id);
  con.raise_window(questions_window);
  con.write_text(q.text);
  con.write_text(" ? ");
  con.raise_window(explanations_window);
  con.clear_window();
  show_explanation(con, q);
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

}  // namespace chooser
