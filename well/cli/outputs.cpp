/*
 * Builds the two CSV tables from horizons and their maturity, paired by index. Rows go through one
 * helper that joins ready-made fields and quotes nothing, so the row writers must escape free text
 * beforehand. The whole-table functions run the header and row writers over a string stream, which
 * gives the same text as calling them one by one on another stream.
 */
#include "well/cli/outputs.h"

#include <cstddef>
#include <sstream>

#include "text/csv_record.h"
#include "text/number_text.h"

namespace well {

namespace {

// The views may point at temporary strings of the caller, which live until the call's full
// expression ends; they must not be kept after it.
void add_row(std::ostream& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out << ',';
    out << field;
    first = false;
  }
  out << text::csv_line_end;
}

}  // namespace

void write_horizons_header(std::ostream& out) {
  add_row(out,
          {"horizon", "time_ma", "depth_km", "temperature_c", "tti", "ro_easy_pct", "ro_tti_pct"});
}

void write_horizon_rows(std::ostream& out, const Horizon& horizon,
                        const HorizonMaturity& maturity) {
  // The name comes from outside and may hold a comma or a quote; the number fields cannot, so only
  // this one is escaped.
  const std::string name = text::csv_field(horizon.name);
  for (std::size_t i = 0; i < horizon.path.size(); ++i) {
    const PathPoint& point = horizon.path[i];
    // Points and depths are indexed by the path's position, so both must have at least as many
    // entries as the path.
    const MaturityPoint& mature = maturity.points[i];
    const std::optional<double>& depth = horizon.depth_km[i];
    add_row(out,
            {name, shortest_text(point.time_ma, horizon.precision),
             depth ? shortest_text(*depth, horizon.precision) : std::string(),
             shortest_text(point.temperature_c, horizon.precision), text::shortest_text(mature.tti),
             text::fixed_text(mature.ro_easy_pct, ro_decimals),
             text::fixed_text(mature.ro_tti_pct, ro_decimals)});
  }
}

void write_windows_header(std::ostream& out) {
  add_row(out, {"horizon", "measure", "threshold", "time_ma"});
}

void write_window_rows(std::ostream& out, const Horizon& horizon, const HorizonMaturity& maturity) {
  const std::string name = text::csv_field(horizon.name);
  for (const Crossing& crossing : maturity.crossings) {
    add_row(out, {name, measure_name(crossing.threshold.measure),
                  text::shortest_text(crossing.threshold.value),
                  crossing.time_ma ? text::fixed_text(*crossing.time_ma, crossing_decimals)
                                   : std::string()});
  }
}

std::string horizons_csv(std::span<const Horizon> horizons,
                         std::span<const HorizonMaturity> maturity) {
  std::ostringstream text;
  write_horizons_header(text);
  for (std::size_t h = 0; h < horizons.size(); ++h)
    write_horizon_rows(text, horizons[h], maturity[h]);
  // Calling str() on the moved stream hands over its buffer instead of copying it.
  return std::move(text).str();
}

std::string windows_csv(std::span<const Horizon> horizons,
                        std::span<const HorizonMaturity> maturity) {
  std::ostringstream text;
  write_windows_header(text);
  for (std::size_t h = 0; h < horizons.size(); ++h)
    write_window_rows(text, horizons[h], maturity[h]);
  return std::move(text).str();
}

}  // namespace well
