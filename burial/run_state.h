// Everything one run of the burial program keeps: owned by the driver and
// handed to each step.
#pragma once

#include "burial_state.h"
#include "history_table.h"
#include "setup_answers.h"

namespace burial {

struct RunState {
  SetupChoices setup;
  BurialState burial;
  HistoryTable history;
};

}  // namespace burial
