// The maturity phases the horizon passes through, in order, with the TTI
// bands that open and fill them and the lines that log them to MONI.DAT.
// The thresholds (14, 150, 1450, 64500) are this program's own bands; beside
// them Waples (1980, AAPG Bulletin 64(6), 916-926) gives TTI 15 for the onset
// of oil generation, 75 for its peak, 160 for its end, about 1500 for the end
// of wet gas and about 65000 as the limit for dry gas (see docs/guide.md).
#pragma once

#include <array>
#include <limits>
#include <string_view>

#include "fmtio/fmtio.h"

namespace burial {

struct PhaseEntry {
  std::string_view name;
  // The report that opens the phase is written for a TTI in
  // [report_low, report_high] (both ends included).
  float report_low;
  float report_high;
  // Phase lines are written for a TTI in [phase_low, phase_high); the last
  // phase has no upper end (phase_high is infinity and is then included).
  float phase_low;
  float phase_high;
  fmtio::FormatText report_format;  // carries the time
  fmtio::FormatText phase_format;   // carries the TTI, then the time
};

inline constexpr std::array<PhaseEntry, 4> phase_table{{
    {"oil generation", 14.0F, 16.0F, 14.0F, 150.0F, "(' onset of oil generation at ',f10.2)",
     "(' oil generation: tti = ',e15.4,' time = ',f10.2)"},
    {"wet-gas generation", 150.0F, 165.0F, 150.0F, 1450.0F, "(' end of oil generation at ',f10.2)",
     "(' wet-gas generation: tti = ',e15.4,' time = ',f10.2)"},
    {"dry-gas generation", 1450.0F, 1550.0F, 1450.0F, 64500.0F,
     "(' end of wet-gas generation at ',f10.2)",
     "(' dry-gas generation: tti = ',e15.4,' time = ',f10.2)"},
    {"degradation", 64500.0F, 65500.0F, 64500.0F, std::numeric_limits<float>::infinity(),
     "(' end of dry-gas generation at ',f10.2)", "(' degradation: tti = ',e15.4,' time = ',f10.2)"},
}};

// The separator line written around reports and before the first phase line.
inline constexpr fmtio::FormatText phase_separator_format = "(1x,72('*'))";

}  // namespace burial
