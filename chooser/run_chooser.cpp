#include "run_chooser.h"

#include "consult.h"
#include "consultation_screen.h"
#include "intro_pages.h"
#include "monitor_selection.h"
#include "question_screen.h"

namespace chooser {

void run_chooser(console::Console& console) {
  show_intro_pages(console);
  set_up_screen(console, select_monitor(console));
  ScreenQuestions questions{console};
  Consultation consultation{console, Inquiry{questions}};
  run_consultations(consultation);
}

}  // namespace chooser
