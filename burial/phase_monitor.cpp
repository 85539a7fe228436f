/*
 * Logs the passage of the TTI through the phases, at most one table entry per call. An entry is
 * reported once, from state none, and a later call that finds the TTI in its phase band writes the
 * phase line. Formats, states and table entries share one index, so their order must agree.
 */
#include "burial/phase_monitor.h"

#include <cmath>
#include <cstddef>

#include "burial/files/phase_table.h"

namespace burial {

namespace {

bool in_report_band(const PhaseEntry& entry, float tti) {
  return tti >= entry.report_low && tti <= entry.report_high;
}

bool in_phase_band(const PhaseEntry& entry, float tti) {
  // The upper bound is excluded, but an infinite one also admits an infinite TTI, which the plain
  // comparison would reject.
  return tti >= entry.phase_low && (tti < entry.phase_high || std::isinf(entry.phase_high));
}

}  // namespace

PhaseLog::PhaseLog(fmtio::Io& io_in, int unit_in)
    : io(io_in), unit(unit_in), separator(phase_separator_format) {
  report.reserve(phase_table.size());
  phase.reserve(phase_table.size());
  for (const PhaseEntry& entry : phase_table) {
    report.emplace_back(entry.report_format);
    phase.emplace_back(entry.phase_format);
  }
}

void phase_monitor(PhaseLog& log, float current_time, float tti, PhaseStates& states) {
  for (std::size_t i = 0; i < phase_table.size(); ++i) {
    const PhaseEntry& entry = phase_table[i];
    PhaseState& state = states[i];
    if (state == PhaseState::none && in_report_band(entry, tti)) {
      fmtio::write_formatted(log.io, log.unit, log.separator);
      fmtio::write_formatted(log.io, log.unit, log.report[i], {current_time});
      fmtio::write_formatted(log.io, log.unit, log.separator);
      state = PhaseState::reported;
      return;
    }
    if (in_phase_band(entry, tti)) {
      // The separator goes only before the first line of a phase; later lines follow directly.
      if (state != PhaseState::in_phase) {
        fmtio::write_formatted(log.io, log.unit, log.separator);
      }
      fmtio::write_formatted(log.io, log.unit, log.phase[i], {tti, current_time});
      state = PhaseState::in_phase;
      return;
    }
  }
}

}  // namespace burial
