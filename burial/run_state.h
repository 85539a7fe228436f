// Everything one run of the burial program keeps: owned by the driver and
// handed to each step.
#pragma once

#include "burial_history.h"
#include "burial_state.h"
#include "setup_answers.h"

namespace burial {

struct RunState {
  SetupChoices setup;
  ThermalRegime regime;  // in force at the latest interval
  BurialHistory history;
};

}  // namespace burial
