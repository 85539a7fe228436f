#include "burial/exposure.h"

#include <string>

#include "burial/burial_records.h"
#include "burial/history/units.h"

namespace burial {

void ask_exposure(fmtio::Io& io, const Formats& formats, RunState& run) {
  fmtio::write_formatted(io, console, formats.exposure_question);
  std::string exposed = " ";
  fmtio::read_formatted(io, console, formats.read_a1, {&exposed});
  if (is_yes(exposed)) add_present_day(io, formats, run.regime, run.history);
}

}  // namespace burial
