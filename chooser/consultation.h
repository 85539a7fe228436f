// The state of the consultations of one run: the console they talk through
// and the reasoning of the current consultation.
#pragma once

#include "console/console.h"
#include "inquiry.h"

namespace chooser {

struct Consultation {
  console::Console& console;
  Inquiry inquiry;
};

}  // namespace chooser
