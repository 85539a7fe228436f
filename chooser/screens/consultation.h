// The state of the consultations of one run: the console they talk through
// and the reasoning of the current consultation.
#pragma once

#include "chooser/console/console.h"
#include "chooser/knowledge/inquiry.h"

namespace chooser::screens {

struct Consultation {
  console::Console& console;
  knowledge::Inquiry inquiry;
};

}  // namespace chooser::screens
