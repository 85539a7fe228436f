// Everything one run of the burial program keeps: owned by the driver and
// handed to each step.
#pragma once

#include "burial/history/burial_history.h"
#include "burial/history/burial_state.h"
#include "burial/history/setup_answers.h"

namespace burial {

struct RunState {
  SetupChoices setup;
  ThermalRegime regime;  // in force at the latest interval
  BurialHistory history;
};

}  // namespace burial
