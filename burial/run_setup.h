// The set-up dialogue: banner, optional help pages, project title, menu and
// the metric and shale questions.
#pragma once

#include "fmtio/fmtio.h"
#include "formats.h"
#include "setup_answers.h"

namespace burial {

// Fills menu_choice ("1" or "2"), metric and shale_known (Y/y/N/n) and the
// title; each question is repeated until its answer is one it accepts.
void run_setup(fmtio::Io& io, const Formats& formats, SetupAnswers& setup);

}  // namespace burial
