#include "burial/files/phase_times.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "fmtio/record_fields.h"

namespace burial {

namespace {

constexpr std::size_t phases = phase_table.size();

// A time at which the files know the TTI (unless it is too large to
// print, or no number).
struct Known {
  double time_ma;
  bool known;  // the TTI is a number
  double tti;
  bool phase_line;   // of MONI.DAT, else a record of MATURE.DAT
  std::size_t rank;  // its place in its own list
  int reports;       // reports logged before it (phase lines)
};

std::optional<double> number(std::string_view field) {
  const fmtio::FieldValue value = fmtio::field_value(field);
  if (value.kind != fmtio::FieldValue::Kind::number) return std::nullopt;
  return value.value;
}

Known known_at(double time, std::string_view tti_field, bool phase_line, std::size_t rank,
               int reports) {
  const std::optional<double> tti = number(tti_field);
  return {time, tti.has_value(), tti.value_or(0), phase_line, rank, reports};
}

// Where the TTI reached `threshold` between `before`, still short of it,
// and `at`, at or beyond it.
double crossing(const Known& before, const Known& at, double threshold) {
  const double span = at.time_ma - before.time_ma;
  // Within consecutive pieces of a step, the TTI grows at a steady rate.
  if (before.phase_line && at.phase_line && at.rank == before.rank + 1 &&
      at.reports == before.reports)
    return before.time_ma + span * (threshold - before.tti) / (at.tti - before.tti);
  if (before.tti > 0)
    return before.time_ma + span * (std::log(threshold) - std::log(before.tti)) /
                                (std::log(at.tti) - std::log(before.tti));
  return at.time_ma;
}

}  // namespace

std::array<PhaseTime, phase_table.size()> phase_times(const RunFiles& files) {
  // Both lists run from old to young.
  std::vector<Known> records, lines;
  for (const RunLine& line : files.mature.lines) {
    if (line.kind != LineKind::record) continue;
    if (const auto time = number(line.time))
      records.push_back(known_at(*time, line.value, false, records.size(), 0));
  }
  int reports = 0;
  std::array<std::optional<double>, phases> logged{};  // the first line of each phase
  for (const RunLine& line : files.moni.lines) {
    if (line.kind != LineKind::report && line.kind != LineKind::phase) continue;
    if (line.kind == LineKind::report) ++reports;
    const std::optional<double> time = number(line.time);
    if (!time) continue;
    if (!logged[line.phase]) logged[line.phase] = time;
    if (line.kind == LineKind::phase)
      lines.push_back(known_at(*time, line.value, true, lines.size(), reports));
  }

  // Merged, they are one path; an index that is no number ends it.
  std::array<std::optional<double>, phases> crossed{};
  std::optional<Known> before;
  for (std::size_t i = 0, j = 0; i < records.size() || j < lines.size();) {
    const bool record =
        j >= lines.size() || (i < records.size() && records[i].time_ma >= lines[j].time_ma);
    const Known& at = record ? records[i++] : lines[j++];
    if (!at.known) break;
    for (std::size_t h = 0; h < phases; ++h) {
      const double threshold = phase_table[h].phase_low;
      if (crossed[h] || at.tti < threshold) continue;
      crossed[h] =
          !before || before->tti >= threshold ? at.time_ma : crossing(*before, at, threshold);
    }
    before = at;
  }

  // A phase logged at some time had crossed the thresholds of every phase
  // before it by then: the oldest time a phase from h on was logged.
  std::array<std::optional<double>, phases + 1> bound{};
  for (std::size_t h = phases; h-- > 0;) {
    bound[h] = bound[h + 1];
    if (logged[h] && (!bound[h] || *logged[h] > *bound[h])) bound[h] = logged[h];
  }
  std::array<PhaseTime, phases> times{};
  for (std::size_t h = 0; h < phases; ++h) {
    if (crossed[h]) {
      const double t = bound[h] && *crossed[h] < *bound[h] ? *bound[h] : *crossed[h];
      times[h] = {PhaseTime::Kind::crossed, t};
    } else if (logged[h]) {
      times[h] = {PhaseTime::Kind::first_logged, *logged[h]};
    }
  }
  return times;
}

}  // namespace burial
