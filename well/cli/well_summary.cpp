/*
 * Builds the text printed for a whole well and returns it as strings, writing nothing itself. The
 * horizon summary walks horizons and maturity by one index, once for today's values and once for
 * the crossing times, so both spans must run in the same order. The calibration summary stands
 * apart and needs just its rows.
 */
#include "well/cli/well_summary.h"

#include <algorithm>

#include "text/number_text.h"
#include "text/printed.h"
#include "text/terminal_text.h"
#include "well/study/calibration_csv.h"

namespace well {

namespace {

constexpr int name_width = 19;

using text::printed;

// The name in its column, by the columns its characters take on a
// terminal: cut, with a final ~, when longer.
std::string name_cell(const std::string& name) {
  return text::in_columns(name, static_cast<std::size_t>(name_width));
}

}  // namespace

std::string well_summary_text(std::span<const Horizon> horizons,
                              std::span<const HorizonMaturity> maturity, const RoLawInfo& law) {
  // The columns add up to 19 + 10 + 9 + 11 + 9 + 9 = 67; the rows below must keep the same widths.
  std::string text = printed("%-*s %9s %8s %10s %8s %8s\n", name_width, "Horizon today", "depth km",
                             "temp C", "TTI", "Easy%Ro", "%Ro TTI");
  for (std::size_t h = 0; h < horizons.size(); ++h) {
    const Horizon& horizon = horizons[h];
    if (horizon.path.empty()) continue;
    // The last point is today's; back() needs maturity to hold points wherever the horizon has a
    // path.
    const MaturityPoint& mature = maturity[h].points.back();
    const auto tti = static_cast<double>(mature.tti);
    const std::optional<double>& depth = horizon.depth_km.back();
    // From 1000 up the TTI is printed whole, since four significant digits would turn 12340 into
    // 1.234e+04.
    text += name_cell(horizon.name) + (depth ? printed(" %9.4f", *depth) : printed(" %9s", "-")) +
            printed(" %8.2f", horizon.path.back().temperature_c) +
            printed(tti >= 1000.0 ? " %10.0f" : " %10.4g", tti) +
            printed(" %8.2f %8.2f\n", mature.ro_easy_pct, mature.ro_tti_pct);
  }
  // Cutting the name at 40 holds the line to 26 + 40 + 1 = 67 characters, the table's width.
  text += printed("(%%Ro TTI: from the TTI by %.40s)\n", std::string(law.name).c_str());

  // The thresholds, in table order: TTI then Easy%Ro.
  const std::span<const Threshold> thresholds = window_thresholds();
  text += printed("\n%-*s", name_width, "First crossed (Ma)");
  std::string values;
  // A threshold takes 6 columns, so ten fit beside the name: 19 + 60 = 79.
  for (const Threshold& threshold : thresholds) {
    text += printed(" %5s", threshold.measure == Measure::tti ? "TTI" : "%Ro");
    values += printed(" %5g", threshold.value);
  }
  text += "\n" + printed("%-*s", name_width, "") + values + "\n";
  for (std::size_t h = 0; h < horizons.size(); ++h) {
    if (horizons[h].path.empty()) continue;
    text += name_cell(horizons[h].name);
    // Crossings are matched to their headings by position alone, so they must come in the order of
    // window_thresholds().
    for (const Crossing& crossing : maturity[h].crossings)
      text += crossing.time_ma ? printed(" %5.1f", *crossing.time_ma) : printed(" %5s", "-");
    text += '\n';
  }
  return text;
}

std::string calibration_summary_text(std::span<const CalibrationRow> rows) {
  const Misfit m = misfit(rows);
  const auto has = [&](MeasurementKind kind) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const CalibrationRow& row) { return row.kind == kind; });
  };
  const auto number = [](double value) { return text::rounded_text(value, 4); };
  std::string parts;
  const auto add_part = [&](MeasurementKind kind, const char* name, double value) {
    // A kind without measurements is left out, rather than shown with a misfit that nothing was
    // measured for.
    if (!has(kind)) return;
    parts += (parts.empty() ? "" : ", ") + std::string(name) + " " + number(value);
  };
  add_part(MeasurementKind::ro, "%Ro", m.ro);
  add_part(MeasurementKind::temperature, "temperature", m.temperature);
  add_part(MeasurementKind::bht, "BHT", m.bht);
  return "Calibration: misfit " + number(m.combined) + " (" + parts + ")\nover " +
         std::to_string(rows.size()) +
         (rows.size() == 1 ? " measurement, in " : " measurements, each in ") +
         std::string(study::calibration_file_name) + "\n";
}

}  // namespace well
