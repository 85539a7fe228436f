#include "run_chooser.h"

#include "consult.h"
#include "consultation_screen.h"
#include "intro_pages.h"
#include "monitor_selection.h"

namespace chooser {

void run_chooser(console::Console& console) {
  show_intro_pages(console);
  const std::string monitor_type = select_monitor(console);
  set_up_screen(console, monitor_type);
  Consultation consultation{console, {}};
  run_consultations(consultation);
}

}  // namespace chooser
