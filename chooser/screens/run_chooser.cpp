/*
 * Both entry points build the question source, with or without notes, and share one path through
 * the introduction, the monitor question and the consultations.
 */
#include "chooser/screens/run_chooser.h"

#include "chooser/screens/consult.h"
#include "chooser/screens/consultation_screen.h"
#include "chooser/screens/intro_pages.h"
#include "chooser/screens/monitor_selection.h"
#include "chooser/screens/question_screen.h"

namespace chooser::screens {

using knowledge::Inquiry;

namespace {

void run_with(console::Console& console, ScreenQuestions& questions) {
  show_intro_pages(console);
  // The argument is evaluated first, so the monitor box is gone before the screen is built.
  set_up_screen(console, select_monitor(console));
  Consultation consultation{console, Inquiry{questions}};
  run_consultations(consultation);
}

}  // namespace

void run_chooser(console::Console& console) {
  ScreenQuestions questions{console};
  run_with(console, questions);
}

void run_chooser_with_notes(console::Console& console, const QuestionNotes& notes) {
  // Only the address of the notes is kept, so they must outlive the run.
  ScreenQuestions questions{console, notes};
  run_with(console, questions);
}

}  // namespace chooser::screens
