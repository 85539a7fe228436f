/*
 * Builds the CSV text of one grid point: its misfit.csv row and its sweep.csv rows, one for each
 * threshold crossing of each horizon. point_rows runs the model with the point's values, and a
 * second time with probes when the misfit needs %Ro. The two header functions must keep the same
 * column order as point_rows. The buffers are the caller's and are overwritten at each call, so
 * threads must not share them.
 */
#include "well/study/sweep_rows.h"

#include <cmath>
#include <optional>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/model/calibration.h"

namespace well::study {

namespace {

// A number, or nothing when it is none (infinite, or 0 / 0).
void append_number(std::string& out, std::optional<double> value) {
  // An absent or infinite value adds nothing, which leaves an empty cell; the commas are the
  // caller's work.
  if (value && std::isfinite(*value)) out += text::shortest_text(*value);
}

// The parts of the misfit, empty for a kind of measurement the well has
// none of: the %Ro, the temperatures, the bottom-hole temperatures.
struct MisfitParts {
  std::optional<double> ro, temperature, bht;
};

// Keeps a kind without data apart from one that fits exactly: the first gives an empty cell, the
// second a 0.
MisfitParts misfit_parts(const Misfit& m, const WellFile& file) {
  MisfitParts parts;
  if (!file.ro.empty()) parts.ro = m.ro;
  if (!file.temperatures.empty()) parts.temperature = m.temperature;
  if (!file.bhts.empty()) parts.bht = m.bht;
  return parts;
}

}  // namespace

std::string sweep_csv_header(const SweepSpec& spec) {
  std::string header = "parameter,value,";
  if (spec.axes.size() > 1) header += "parameter_2,value_2,";
  return header + "horizon,measure,threshold,time_ma,ro_easy_pct,temperature_c,misfit";
}

// The parameters name columns here, while sweep.csv repeats their names in every row.
std::string misfit_csv_header(const SweepSpec& spec) {
  std::string header;
  for (const SweepAxis& axis : spec.axes) {
    text::append_csv_field(header, parameter_name(axis.parameter));
    header += ',';
  }
  return header + "misfit,misfit_ro,misfit_temperature,misfit_bht";
}

void point_rows(const WellFile& file, const ModelOptions& options, RoLaw law, const SweepSpec& spec,
                const SweepPoint& point, bool with_misfit, ModelBuffers& buffers, PointRows& rows) {
  ModelOptions with_point = options;
  apply_point(spec, point, with_point);
  with_point.probes = false;
  model_well(file, with_point, buffers.result);

  rows.sweep.clear();
  rows.misfit.clear();
  // Stays NaN when no misfit is asked for, so that run_sweep cannot take the point for the best.
  rows.combined = std::numeric_limits<double>::quiet_NaN();
  std::string misfit_text;
  if (with_misfit) {
    const WellResult* probed = &buffers.result;  // without %Ro, no probe to add
    if (!file.ro.empty()) {
      with_point.probes = true;
      // Goes into a second buffer because the horizon rows below still read buffers.result.
      model_well(file, with_point, buffers.probed);
      probed = &buffers.probed;
    }
    const Misfit m = misfit(file, *probed, law);
    rows.combined = m.combined;
    append_number(misfit_text, m.combined);
    const MisfitParts parts = misfit_parts(m, file);
    for (std::size_t k = 0; k < spec.axes.size(); ++k) {
      rows.misfit += text::shortest_text(point[k]);
      rows.misfit += ',';
    }
    rows.misfit += misfit_text;
    // The comma is written even for an absent part, to keep the columns in line: a well with
    // temperatures alone gets an empty %Ro cell, its temperature misfit and an empty bottom-hole
    // cell.
    for (const std::optional<double>& part : {parts.ro, parts.temperature, parts.bht}) {
      rows.misfit += ',';
      append_number(rows.misfit, part);
    }
    rows.misfit += text::csv_line_end;
  }

  std::string prefix;
  for (std::size_t k = 0; k < spec.axes.size(); ++k) {
    text::append_csv_field(prefix, parameter_name(spec.axes[k].parameter));
    prefix += ',';
    prefix += text::shortest_text(point[k]);
    prefix += ',';
  }
  for (const HorizonPath& horizon : buffers.result.horizons) {
    // Refills the one maturity buffer, so this horizon's rows must be finished before the next
    // horizon.
    horizon_maturity(horizon.path, law, buffers.maturity);
    // Today: the last point of the path.
    std::string today = ",";
    today += text::fixed_text(buffers.maturity.points.back().ro_easy_pct, ro_decimals);
    today += ',';
    today += text::shortest_text(horizon.path.back().temperature_c);
    today += ',';
    today += misfit_text;
    // A horizon whose crossings list is empty gets no row.
    for (const Crossing& crossing : buffers.maturity.crossings) {
      rows.sweep += prefix;
      text::append_csv_field(rows.sweep, horizon.name);
      rows.sweep += ',';
      rows.sweep += measure_name(crossing.threshold.measure);
      rows.sweep += ',';
      rows.sweep += text::shortest_text(crossing.threshold.value);
      rows.sweep += ',';
      // Without a time the cell stays empty; the text in today starts with the comma that closes
      // it.
      if (crossing.time_ma) rows.sweep += text::fixed_text(*crossing.time_ma, crossing_decimals);
      rows.sweep += today;
      rows.sweep += text::csv_line_end;
    }
  }
}

}  // namespace well::study
