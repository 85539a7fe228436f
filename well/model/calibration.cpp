#include "well/model/calibration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "text/number_text.h"

namespace well {

double horner_abscissa(const BhtReading& reading) {
  return std::log((reading.circulation_hours + reading.hours_since_circulation) /
                  reading.hours_since_circulation);
}

bool horner_line_exists(std::span<const BhtReading> readings) {
  // Abscissae equal but for the rounding of their quotients and logarithms
  // (some 1e-16 relative) give a slope of 0 / 0 or of rounding errors.
  constexpr double relative_spread = 1e-9;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const auto& r : readings) {
    low = std::min(low, horner_abscissa(r));
    high = std::max(high, horner_abscissa(r));
  }
  return high - low > relative_spread * std::abs(high);
}

double horner_corrected_temperature(std::span<const BhtReading> readings) {
  // Horner (1951, Pressure build-up in wells, Proceedings of the Third World
  // Petroleum Congress, section II, 503-523) as applied to log temperatures
  // by Dowdle and Cobb (1975, Journal of Petroleum Technology 27(11),
  // 1326-1330): BHT = T + m ln((tc + ts) / ts); the least-squares line's
  // intercept T is the formation temperature (ts -> infinity).
  const double n = static_cast<double>(readings.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const auto& r : readings) {
    const double x = horner_abscissa(r);
    sx += x;
    sy += r.temperature_c;
    sxx += x * x;
    sxy += x * r.temperature_c;
  }
  const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  return (sy - slope * sx) / n;
}

double empirical_bht_correction(double depth_m) {
  // Harrison, Luza, Prater and Cheung (1983, Geothermal resource assessment
  // in Oklahoma, Oklahoma Geological Survey Special Publication 83-1):
  // dT = -16.51 + 0.01827 z - 2.345e-6 z^2 (C, z in m), fitted to BHTs
  // against equilibrium temperatures. Below the depth where it turns
  // negative the correction is 0; past its maximum (z = 0.01827 / (2 x
  // 2.345e-6) = 3895.5 m) it is held at the maximum, as the parabola is not
  // meant to fall again.
  constexpr double a = -16.51, b = 0.01827, c = -2.345e-6;
  const double z = std::min(depth_m, -b / (2 * c));
  return std::max(0.0, a + b * z + c * z * z);
}

std::vector<BhtSet> bht_sets(const WellFile& well) {
  std::vector<BhtSet> sets;
  std::vector<bool> done(well.bhts.size(), false);
  for (std::size_t i = 0; i < well.bhts.size(); ++i) {
    if (done[i]) continue;
    BhtSet set;
    bool all_timed = true, distinct = false;
    for (std::size_t j = i; j < well.bhts.size(); ++j) {
      const BhtMeasurement& b = well.bhts[j];
      if (b.depth != well.bhts[i].depth) continue;
      set.members.push_back(j);
      all_timed = all_timed && b.circulation_hours.has_value();
      distinct = distinct || b.hours_since_circulation != well.bhts[i].hours_since_circulation;
    }
    set.horner = all_timed && set.members.size() >= 2 && distinct;
    if (!set.horner) set.members.resize(1);
    for (std::size_t j : set.members) done[j] = true;
    sets.push_back(std::move(set));
  }
  return sets;
}

namespace {

std::vector<BhtReading> readings_of(const WellFile& well, const BhtSet& set) {
  std::vector<BhtReading> readings;
  for (std::size_t j : set.members) {
    const BhtMeasurement& b = well.bhts[j];
    readings.push_back(
        {b.temperature_c, b.hours_since_circulation, b.circulation_hours.value_or(0)});
  }
  return readings;
}

CorrectedTemperature corrected_temperature(const WellFile& well, const BhtSet& set) {
  const BhtMeasurement& first = well.bhts[set.members.front()];
  if (set.horner)
    return {first.depth, first.depth_km, horner_corrected_temperature(readings_of(well, set)),
            true};
  // The empirical correction is a formula in metres: the depth as the file
  // gives it times the metres of its unit (for a file in metres, the file's
  // own number, which a round trip through km would not always give back).
  const double metres = km_per_file_unit(well) * 1000;
  return {first.depth, first.depth_km,
          first.temperature_c + empirical_bht_correction(first.depth * metres), false};
}

}  // namespace

std::vector<CorrectedTemperature> corrected_temperatures(const WellFile& well) {
  std::vector<CorrectedTemperature> out;
  for (const BhtSet& set : bht_sets(well)) out.push_back(corrected_temperature(well, set));
  return out;
}

std::optional<WellFileError> check_horner_sets(const WellFile& well) {
  for (const BhtSet& set : bht_sets(well)) {
    if (!set.horner || horner_line_exists(readings_of(well, set))) continue;
    std::string lines;
    for (std::size_t k = 0; k < set.members.size(); ++k) {
      if (k > 0) lines += k + 1 == set.members.size() ? " and " : ", ";
      lines += std::to_string(well.bhts[set.members[k]].line);
    }
    const BhtMeasurement& last = well.bhts[set.members.back()];
    return WellFileError{
        last.line, "HOURS_SINCE",
        "the bottom-hole temperatures of lines " + lines + " at " +
            text::shortest_text(last.depth) + (well.feet ? " ft" : " m") +
            " give no Horner line: ln((tc + ts) / ts) is the same for each (the times since "
            "circulation in proportion to the circulation times); give readings at other times, "
            "or leave out the circulation times to correct each reading on its own"};
  }
  return std::nullopt;
}

namespace {

// A Horner set's sigma: the largest that its readings give (a set is only
// as good as its worst reading), else the default of a corrected BHT.
double set_sigma(const WellFile& well, const BhtSet& set) {
  double sigma = 0;
  for (std::size_t j : set.members)
    if (well.bhts[j].sigma_given) sigma = std::max(sigma, well.bhts[j].sigma);
  return sigma > 0 ? sigma : default_bht_sigma_c;
}

// A row of what the file gives; its modelled (and corrected) value still to
// come.
template <class Measurement>
CalibrationRow row_of(MeasurementKind kind, const Measurement& m, double measured, double sigma) {
  CalibrationRow row;
  row.kind = kind;
  row.line = m.line;
  row.depth = m.depth;
  row.depth_km = m.depth_km;
  row.measured = measured;
  row.sigma = sigma;
  return row;
}

// The residual and the misfit of a row whose modelled value is in.
void complete(CalibrationRow& row) {
  row.residual = row.kind == MeasurementKind::ro
                     ? std::log(row.modelled) - std::log(row.measured)
                     : row.modelled - row.corrected.value_or(row.measured);
  const double z = row.residual / row.sigma;
  row.misfit = 0.5 * z * z;
}

}  // namespace

std::vector<CalibrationRow> calibration_rows(const WellFile& well,
                                             const WellResult& result_with_probes, RoLaw law,
                                             bool ro_from_tti) {
  const WellResult& result = result_with_probes;
  if (result.probes.size() != well.ro.size())
    throw std::invalid_argument("calibration_rows: the model has " +
                                std::to_string(result.probes.size()) + " probes for " +
                                std::to_string(well.ro.size()) + " measured %Ro");
  const std::vector<BhtSet> sets = bht_sets(well);
  std::vector<CalibrationRow> rows;
  rows.reserve(well.ro.size() + well.temperatures.size() + sets.size());
  HorizonMaturity maturity;
  for (std::size_t p = 0; p < well.ro.size(); ++p) {
    const RoMeasurement& ro = well.ro[p];
    horizon_maturity(result.probes[p].path, law, maturity);
    const MaturityPoint& today = maturity.points.back();
    CalibrationRow& row = rows.emplace_back(row_of(MeasurementKind::ro, ro, ro.percent, ro.sigma));
    row.modelled = ro_from_tti ? today.ro_tti_pct : today.ro_easy_pct;
    complete(row);
  }
  for (const TemperatureMeasurement& t : well.temperatures) {
    CalibrationRow& row =
        rows.emplace_back(row_of(MeasurementKind::temperature, t, t.temperature_c, t.sigma));
    row.modelled = profile_temperature(result.profile, t.depth_km);
    complete(row);
  }
  for (const BhtSet& set : sets) {
    double hottest = well.bhts[set.members.front()].temperature_c;
    for (std::size_t j : set.members) hottest = std::max(hottest, well.bhts[j].temperature_c);
    CalibrationRow& row = rows.emplace_back(
        row_of(MeasurementKind::bht, well.bhts[set.members.back()], hottest, set_sigma(well, set)));
    row.corrected = corrected_temperature(well, set).temperature_c;
    row.horner = set.horner;
    row.modelled = profile_temperature(result.profile, row.depth_km);
    complete(row);
  }
  return rows;
}

Misfit misfit(std::span<const CalibrationRow> rows) {
  Misfit m;
  double ro_squares = 0, t_squares = 0;
  for (const CalibrationRow& row : rows) {
    const double square = row.residual * row.residual;
    switch (row.kind) {
      case MeasurementKind::ro:
        m.ro += row.misfit;
        ro_squares += square;
        ++m.ro_points;
        break;
      case MeasurementKind::temperature:
        m.temperature += row.misfit;
        t_squares += square;
        ++m.t_points;
        break;
      case MeasurementKind::bht:
        m.bht += row.misfit;
        t_squares += square;
        ++m.t_points;
        break;
    }
  }
  if (m.ro_points > 0) m.ro_log_rms = std::sqrt(ro_squares / static_cast<double>(m.ro_points));
  if (m.t_points > 0) m.temperature_rms_c = std::sqrt(t_squares / static_cast<double>(m.t_points));
  m.combined = m.ro + m.temperature + m.bht;
  return m;
}

Misfit misfit(const WellFile& well, const WellResult& result_with_probes, RoLaw law,
              bool ro_from_tti) {
  return misfit(calibration_rows(well, result_with_probes, law, ro_from_tti));
}

Misfit misfit(const WellFile& well, const ModelOptions& options, RoLaw law, bool ro_from_tti) {
  ModelOptions with_probes = options;
  with_probes.probes = true;
  return misfit(well, model_well(well, with_probes), law, ro_from_tti);
}

}  // namespace well
