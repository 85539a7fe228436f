// The state of the consultations of one run: the console they talk through
// and the memory of the answers of the current consultation.
#pragma once

#include "answer_memory.h"
#include "console/console.h"

namespace chooser {

struct Consultation {
  console::Console& console;
  AnswerMemory memory;
};

// Thrown when the user answers a question with a key other than yes or no.
// The consultation loop catches it and goes on with the restart prompt.
struct ConsultationAbandoned {};

}  // namespace chooser
