// One run of the burial program, from the opening of BURIAL.DAT to the stop.
#pragma once

#include "fmtio/fmtio.h"

namespace burial {

// Runs the whole dialogue on io and ends by throwing fmtio::ProgramExit: with
// status 0 at the stop, non-zero after an error report.
[[noreturn]] void run_program(fmtio::Io& io);

}  // namespace burial
