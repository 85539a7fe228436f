#include "chooser/screens/consult.h"

#include "chooser/knowledge/answer_memory.h"
#include "chooser/screens/consultation_screen.h"
#include "chooser/screens/screen_windows.h"
#include "chooser/screens/upper_key.h"
#include "chooser/screens/write_lines.h"

namespace chooser::screens {

using knowledge::clear_memory;
using knowledge::find_recommendation;
using knowledge::Finding;
using knowledge::Rule;

void consult(Consultation& consultation) {
  console::Console& con = consultation.console;
  const Finding finding = find_recommendation(consultation.inquiry);
  // Nothing more of an abandoned consultation is written; the restart
  // prompt follows as after a conclusion.
  if (finding.abandoned) return;
  // The rule base leaves the Questions and Answers window current once it
  // has put a question; raising it again costs nothing.
  con.raise_window(questions_window);
  con.clear_window();
  con.write_text(" Conclusion:\n");
  if (finding.rule) {
    con.write_text(" We suggest you use the ");
    con.write_text(finding.rule->recommendation);
    con.write_text(" gridding algorithm");
    con.raise_window(explanations_window);
    con.clear_window();
    con.write_text(" Reasoning :\n");
    show_reasoning(con, *finding.rule);
    con.raise_window(questions_window);
    con.new_line();
  } else {
    // The Explanations window keeps the explanation of the last question.
    con.write_text(" Unable to determine ");
    con.write_text("a gridding algorithm.");
    con.new_line();
  }
}

void show_reasoning(console::Console& console, const Rule& rule) {
  write_lines(console, rule.reasoning);
}

void restart_step(Consultation& consultation) {
  console::Console& con = consultation.console;
  clear_memory(consultation.inquiry.memory);
  con.select_window(frame_window);
  con.set_cursor(prompt_row, prompt_col);
  con.write_text(restart_prompt);
  const std::optional<char> key = con.read_key();
  if (!key) throw console::ProgramEnd{0};
  if (upper_key(*key) != 'R') {
    con.raise_window(frame_window);
    // Back to the blank screen left after the introduction.
    con.remove_window();
    con.end_program();
  }
  con.set_cursor(prompt_row, prompt_col);
  con.write_text(instruction_line);
  con.select_window(questions_window);
  con.clear_window();
}

void run_consultations(Consultation& consultation) {
  for (;;) {
    consult(consultation);
    restart_step(consultation);
  }
}

}  // namespace chooser::screens
