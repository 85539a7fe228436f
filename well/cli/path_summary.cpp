/*
 * Lays out, for each horizon that has points, a block with the state at its last point, then a
 * table of window crossings. Horizons and maturity are paired by index, and each non-empty path
 * needs non-empty maturity points and depths, since their last entries are read. Fixed and
 * truncated column widths keep long names from stretching the lines.
 */
#include "well/cli/path_summary.h"

#include <optional>
#include <string>

#include "text/printed.h"
#include "well/cli/outputs.h"

namespace well {

namespace {

using text::printed;

std::string value_or_dash(const std::optional<double>& value, const char* format) {
  return value ? printed(format, *value) : std::string("-");
}

std::string_view measure_label(Measure measure) {
  return measure == Measure::tti ? "TTI" : "Easy%Ro";
}

}  // namespace

std::string path_summary_text(std::span<const Horizon> horizons,
                              std::span<const HorizonMaturity> maturity, const RoLawInfo& law) {
  std::string text;
  for (std::size_t h = 0; h < horizons.size(); ++h) {
    const Horizon& horizon = horizons[h];
    // Calling back() on an empty path would be undefined, so such a horizon is left out.
    if (horizon.path.empty()) continue;
    const PathPoint& last = horizon.path.back();
    const MaturityPoint& mature = maturity[h].points.back();
    if (h > 0) text += '\n';
    text += printed("Horizon %.60s at %.2f M.A.\n", horizon.name.c_str(), last.time_ma);
    text += printed("  %-26s %14s  km\n", "depth",
                    value_or_dash(horizon.depth_km.back(), "%.4f").c_str());
    text += printed("  %-26s %14.2f  C\n", "temperature", last.temperature_c);
    // Four figures, and whole numbers from 1000 on rather than an exponent.
    const auto tti = static_cast<double>(mature.tti);
    // 12345.6 prints as 12346, where %.4g would give 1.235e+04; 0.012345 keeps its leading
    // figures, which %.0f would lose.
    text += printed(tti >= 1000.0 ? "  %-26s %14.0f\n" : "  %-26s %14.4g\n", "TTI", tti);
    text += printed("  %-26s %14.2f  %%Ro\n", "Easy%Ro", mature.ro_easy_pct);
    text += printed("  %-26.26s %14.2f  %%Ro\n",
                    (std::string("from TTI, ") + std::string(law.name)).c_str(), mature.ro_tti_pct);
    text += '\n';
    text += printed("  %-36s %-14s %16s\n", "window", "measure", "first crossed");
    for (const Crossing& crossing : maturity[h].crossings) {
      // The label is passed as an argument because its own percent sign would be taken for a
      // conversion inside a format.
      const std::string measure =
          printed("%s %g", std::string(measure_label(crossing.threshold.measure)).c_str(),
                  crossing.threshold.value);
      const std::string when =
          crossing.time_ma ? printed("%.2f M.A.", *crossing.time_ma) : std::string("never");
      text += printed("  %-36.36s %-14.20s %16s\n", std::string(crossing.threshold.meaning).c_str(),
                      measure.c_str(), when.c_str());
    }
  }
  return text;
}

}  // namespace well
