#include "well/model/calibration.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

}  // namespace

std::vector<CorrectedTemperature> corrected_temperatures(const WellFile& well) {
  std::vector<CorrectedTemperature> out;
  // The empirical correction is a formula in metres: the depth as the file
  // gives it times the metres of its unit (for a file in metres, the file's
  // own number, which a round trip through km would not always give back).
  const double metres = km_per_file_unit(well) * 1000;
  for (const BhtSet& set : bht_sets(well)) {
    const BhtMeasurement& first = well.bhts[set.members.front()];
    if (set.horner) {
      out.push_back({first.depth, first.depth_km,
                     horner_corrected_temperature(readings_of(well, set)), true});
    } else {
      out.push_back({first.depth, first.depth_km,
                     first.temperature_c + empirical_bht_correction(first.depth * metres), false});
    }
  }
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

Misfit misfit(const WellFile& well, const ModelOptions& options, RoLaw law, bool ro_from_tti) {
  ModelOptions with_probes = options;
  with_probes.probes = true;
  const WellResult result = model_well(well, with_probes);
  Misfit m;
  double ro_sum = 0;
  HorizonMaturity maturity;
  for (std::size_t p = 0; p < result.probes.size(); ++p) {
    horizon_maturity(result.probes[p].path, law, maturity);
    const MaturityPoint& today = maturity.points.back();
    const double modelled = ro_from_tti ? today.ro_tti_pct : today.ro_easy_pct;
    const double d = std::log(modelled) - std::log(well.ro[p].percent);
    ro_sum += d * d;
    ++m.ro_points;
  }
  double t_sum = 0;
  auto add_temperature = [&](double depth_km, double measured) {
    const double d = profile_temperature(result.profile, depth_km) - measured;
    t_sum += d * d;
    ++m.t_points;
  };
  for (const auto& t : well.temperatures) add_temperature(t.depth_km, t.temperature_c);
  for (const auto& t : corrected_temperatures(well)) add_temperature(t.depth_km, t.temperature_c);
  if (m.ro_points > 0) m.ro_log_rms = std::sqrt(ro_sum / static_cast<double>(m.ro_points));
  if (m.t_points > 0) m.temperature_rms_c = std::sqrt(t_sum / static_cast<double>(m.t_points));
  // Each part over a typical error of its measurements: 0.1 in ln %Ro (about
  // 10 % of the reflectance) and 5 C for corrected temperatures.
  m.combined =
      (m.ro_points > 0 ? m.ro_log_rms / 0.1 : 0) + (m.t_points > 0 ? m.temperature_rms_c / 5.0 : 0);
  return m;
}

}  // namespace well
