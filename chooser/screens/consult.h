// The consultation loop: one consultation with its conclusion, then the
// offer to start over or to leave.
#pragma once

#include "chooser/knowledge/rule_base.h"
#include "chooser/screens/consultation.h"

namespace chooser::screens {

// Runs one consultation and shows its conclusion; an abandoned consultation
// shows none.
void consult(Consultation& consultation);

// Writes the reasoning block of the rule into the current window.
void show_reasoning(console::Console& console, const knowledge::Rule& rule);

// Forgets the answers and offers to start over. Returns when the user
// presses 'R' or 'r', with the Questions and Answers window emptied and
// current; any other key ends the program, end of input ends it at once.
void restart_step(Consultation& consultation);

// Consultations one after another until the user leaves; never returns.
[[noreturn]] void run_consultations(Consultation& consultation);

}  // namespace chooser::screens
