#include "well/cli/burial_run_diagram.h"

#include <array>
#include <cstdio>

#include "burial/files/phase_table.h"
#include "burial/files/phase_times.h"
#include "text/terminal_text.h"

namespace well {

namespace {

// Each phase of burial's phase table as the diagram names it: the
// threshold that opens it, and the phase itself.
struct PhaseWords {
  const char* threshold;
  const char* phase;
};
constexpr std::array<PhaseWords, burial::phase_table.size()> phase_words{{
    {"onset of oil", "oil"},
    {"end of oil", "wet gas"},
    {"end of wet gas", "dry gas"},
    {"end of dry gas", "degradation"},
}};

std::string mark_label(const burial::PhaseTime& time, const char* phase) {
  char text[96];
  if (time.kind == burial::PhaseTime::Kind::crossed)
    std::snprintf(text, sizeof text, "%s from \u2248%.1f M.A.", phase, time.time_ma);
  else
    std::snprintf(text, sizeof text, "%s first logged at %.2f M.A.", phase, time.time_ma);
  return text;
}

}  // namespace

study::RunDiagram burial_run_diagram(const burial::RunFiles& files) {
  study::RunDiagram diagram;
  // As every name from a file is shown: a control character or a byte
  // that is no UTF-8 as \xNN.
  diagram.title = text::terminal_text(burial::run_title(files));
  for (const burial::RunPoint& p : burial::run_points(files.burial))
    diagram.burial.push_back({p.time_ma, p.value});
  for (const burial::RunPoint& p : burial::run_points(files.mature))
    diagram.maturation.push_back({p.time_ma, p.value});
  const auto times = burial::phase_times(files);
  for (std::size_t h = 0; h < times.size(); ++h) {
    study::RunPhase phase;
    phase.threshold_tti = burial::phase_table[h].phase_low;
    phase.threshold_name = phase_words[h].threshold;
    if (times[h].kind != burial::PhaseTime::Kind::never) {
      phase.mark_ma = times[h].time_ma;
      phase.mark_label = mark_label(times[h], phase_words[h].phase);
    }
    diagram.phases.push_back(phase);
  }
  return diagram;
}

}  // namespace well
