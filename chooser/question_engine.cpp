#include "question_engine.h"

#include "screen_windows.h"
#include "write_lines.h"

namespace chooser {

bool check_yes(Consultation& consultation, const Question& q) {
  if (answered_yes(consultation.memory, q.text)) return true;
  if (answered_no(consultation.memory, q.text)) return false;
  return put_question(consultation, q, "Y");
}

bool check_no(Consultation& consultation, const Question& q) {
  if (answered_no(consultation.memory, q.text)) return true;
  if (answered_yes(consultation.memory, q.text)) return false;
  return put_question(consultation, q, "N");
}

bool put_question(Consultation& consultation, const Question& q, std::string_view expected) {
  console::Console& con = consultation.console;
  con.raise_window(questions_window);
  con.write_text(q.text);
  con.write_text(" ? ");
  con.raise_window(explanations_window);
  con.clear_window();
  show_explanation(con, q);
  con.raise_window(questions_window);

  const std::optional<char> key = con.read_key();
  // End of input: the question stays unanswered and the check fails; a later
  // rule may put it again on the same line.
  if (!key) return false;

  con.write_char(*key);
  con.new_line();
  const std::string reply = console::to_upper(console::char_to_text(*key));
  remember_answer(consultation, q, reply);
  return reply == expected;
}

void remember_answer(Consultation& consultation, const Question& q, std::string_view reply) {
  if (reply == "Y") {
    consultation.memory.xpositive.emplace_back(q.text);
  } else if (reply == "N") {
    consultation.memory.xnegative.emplace_back(q.text);
  } else {
    consultation.console.sound_bell();
    throw ConsultationAbandoned{};
  }
}

void show_explanation(console::Console& console, const Question& q) {
  write_lines(console, q.explanation);
}

}  // namespace chooser
