// The set-up dialogue: banner, optional help pages, project title, menu and
// the metric and shale questions.
#pragma once

#include "burial/formats.h"
#include "burial/history/setup_answers.h"
#include "fmtio/fmtio.h"

namespace burial {

// Fills the title, the source (menu 1 or 2), metric and shale_known (Y/y or
// N/n); each question is repeated until its answer is one it accepts.
void run_setup(fmtio::Io& io, const Formats& formats, SetupChoices& setup);

}  // namespace burial
