#include "well/study/diagram_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace well::study {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A horizon at one time: depth, temperature and the shading measure.
struct ColumnEntry {
  double depth_km;
  double temperature_c;
  double maturity;
};

double maturity_of(const MaturityPoint& point, Measure measure) {
  return measure == Measure::tti ? static_cast<double>(point.tti) : point.ro_easy_pct;
}

// Every time at which some horizon has a point, oldest first.
std::vector<double> diagram_times(const WellResult& model) {
  std::vector<double> times;
  for (const HorizonPath& h : model.horizons)
    for (const PathPoint& p : h.path) times.push_back(p.time_ma);
  std::sort(times.begin(), times.end(), std::greater<>());
  times.erase(std::unique(times.begin(), times.end(),
                          [](double a, double b) { return std::abs(a - b) < 1e-9; }),
              times.end());
  return times;
}

// The horizons that exist at time t, from the top down.
void column_at(double t, const WellResult& model, std::span<const HorizonMaturity> maturity,
               Measure measure, std::vector<ColumnEntry>& column) {
  column.clear();
  for (std::size_t h = 0; h < model.horizons.size(); ++h) {
    const HorizonPath& horizon = model.horizons[h];
    const auto& path = horizon.path;
    if (path.empty() || t > path.front().time_ma + 1e-9 || t < path.back().time_ma - 1e-9) continue;
    // The path runs oldest first: the first point no older than t.
    const auto it = std::lower_bound(path.begin(), path.end(), t,
                                     [](const PathPoint& p, double v) { return p.time_ma > v; });
    std::size_t j = static_cast<std::size_t>(it - path.begin());
    if (j >= path.size()) j = path.size() - 1;
    const std::size_t i = j == 0 ? 0 : j - 1;
    const double span = path[i].time_ma - path[j].time_ma;
    const double w = span > 0 ? (path[i].time_ma - t) / span : 1.0;
    const auto lerp = [w](double a, double b) { return a + w * (b - a); };
    column.push_back({lerp(horizon.depth_km[i], horizon.depth_km[j]),
                      lerp(path[i].temperature_c, path[j].temperature_c),
                      lerp(maturity_of(maturity[h].points[i], measure),
                           maturity_of(maturity[h].points[j], measure))});
  }
  std::stable_sort(column.begin(), column.end(), [](const ColumnEntry& a, const ColumnEntry& b) {
    return a.depth_km < b.depth_km;
  });
}

// The depth at which the value first reaches `level` going down the column,
// NaN when it never does; above the top horizon, the top segment's slope
// carried up to the surface when `to_surface`, else the top horizon itself.
template <class Value>
double depth_of(const std::vector<ColumnEntry>& column, double level, Value value,
                bool to_surface) {
  if (column.empty()) return nan;
  const ColumnEntry& top = column.front();
  if (value(top) >= level) {
    if (!to_surface) return top.depth_km;
    for (std::size_t k = 1; k < column.size(); ++k) {
      const double dz = column[k].depth_km - top.depth_km;
      if (dz <= 0) continue;
      const double slope = (value(column[k]) - value(top)) / dz;
      if (slope <= 0) return nan;
      const double z = top.depth_km - (value(top) - level) / slope;
      return z >= 0 ? z : nan;
    }
    return value(top) == level ? top.depth_km : nan;
  }
  for (std::size_t k = 1; k < column.size(); ++k) {
    const double a = value(column[k - 1]);
    const double b = value(column[k]);
    if (b >= level && b > a) {
      const double w = (level - a) / (b - a);
      return column[k - 1].depth_km + w * (column[k].depth_km - column[k - 1].depth_km);
    }
  }
  return nan;
}

// The surface temperature at time t: that of the regime in force, the
// youngest that began at or before t (as the model takes it), or the one
// the options put in every regime; NaN when the file has no regime.
double surface_at(const WellFile& file, const ModelOptions& options, double t) {
  if (options.surface_c) return *options.surface_c;
  if (file.regimes.empty()) return nan;
  std::size_t i = 0;
  while (i + 1 < file.regimes.size() && file.regimes[i + 1].age_ma >= t) ++i;
  return file.regimes[i].surface_c;
}

// The depth of an isotherm at one time: between the surface and the
// horizons, down the column (temperature rises with depth); NaN above the
// ground (a level below the surface temperature) or below the column.
double isotherm_depth(const std::vector<ColumnEntry>& column, double surface_c, double level) {
  const auto temperature = [](const ColumnEntry& e) { return e.temperature_c; };
  if (std::isnan(surface_c) || column.empty() || column.front().depth_km <= 0)
    return depth_of(column, level, temperature, true);
  if (level < surface_c) return nan;
  const ColumnEntry& top = column.front();
  if (top.temperature_c >= level) {
    if (top.temperature_c == surface_c) return 0.0;
    return top.depth_km * (level - surface_c) / (top.temperature_c - surface_c);
  }
  return depth_of(column, level, temperature, false);
}

}  // namespace

WindowBands window_bands(Measure measure) {
  if (measure == Measure::tti) return {15.0, 160.0, 160.0, 1500.0};
  return {0.55, 1.3, 1.3, 2.0};
}

double isotherm_step(double hottest_c) {
  return hottest_c <= 100.0 ? 10.0 : 20.0;
}

BurialDiagram burial_diagram(const WellFile& file, const WellResult& model,
                             std::span<const HorizonMaturity> maturity, Measure shading,
                             const ModelOptions& options) {
  BurialDiagram d;
  d.title = well_title(file);
  d.shading = shading;
  d.intervals = dated_intervals(file);
  d.temperature_profile = model.profile;
  d.measured_ro = measured_ro(file);
  d.measured_temperatures = measured_temperatures(file);

  double hottest = -std::numeric_limits<double>::infinity();
  double coolest = std::numeric_limits<double>::infinity();
  for (std::size_t h = 0; h < model.horizons.size(); ++h) {
    const HorizonPath& horizon = model.horizons[h];
    if (horizon.path.empty()) continue;
    HorizonCurve curve{horizon.name,
                       {},
                       horizon.present_depth_km,
                       horizon.path.back().temperature_c,
                       maturity[h].points.back().ro_easy_pct,
                       maturity[h].points.back().ro_tti_pct};
    for (std::size_t i = 0; i < horizon.path.size(); ++i) {
      curve.points.push_back({horizon.path[i].time_ma, horizon.depth_km[i]});
      d.deepest_km = std::max(d.deepest_km, horizon.depth_km[i]);
      hottest = std::max(hottest, horizon.path[i].temperature_c);
      coolest = std::min(coolest, horizon.path[i].temperature_c);
    }
    d.oldest_ma = std::max(d.oldest_ma, horizon.path.front().time_ma);
    d.horizons.push_back(std::move(curve));
  }
  if (d.horizons.empty()) return d;

  d.isotherm_step_c = isotherm_step(hottest);
  const auto first = static_cast<long>(std::ceil(coolest / d.isotherm_step_c));
  const auto last = static_cast<long>(std::floor(hottest / d.isotherm_step_c));
  for (long k = first; k <= last; ++k)
    d.isotherms.push_back({static_cast<double>(k) * d.isotherm_step_c, {}});

  const WindowBands bands = window_bands(shading);
  const auto matured = [](const ColumnEntry& e) { return e.maturity; };
  // Isotherms from the model's whole column at each time when it kept it
  // (every layer boundary, the surface included), within the sediment.
  for (const ColumnSnapshot& snapshot : model.columns) {
    const double base = snapshot.boundaries.empty() ? 0 : snapshot.boundaries.back().depth_km;
    for (Isoline& line : d.isotherms) {
      const std::optional<double> z = well::isotherm_depth(snapshot.boundaries, line.level);
      line.points.push_back({snapshot.time_ma, z && *z <= base ? *z : nan});
    }
  }
  std::vector<ColumnEntry> column;
  for (double t : diagram_times(model)) {
    column_at(t, model, maturity, shading, column);
    // Else from the horizons, between them and up to the surface.
    if (model.columns.empty()) {
      const double surface = surface_at(file, options, t);
      for (Isoline& line : d.isotherms)
        line.points.push_back({t, isotherm_depth(column, surface, line.level)});
    }
    const double base = column.empty() ? nan : column.back().depth_km;
    const auto slice = [&](double low, double high) {
      const double top = depth_of(column, low, matured, false);
      if (std::isnan(top)) return BandSlice{t, nan, nan};
      const double bottom = depth_of(column, high, matured, false);
      return BandSlice{t, top, std::isnan(bottom) ? base : bottom};
    };
    d.oil_window.push_back(slice(bands.oil_low, bands.oil_high));
    d.gas_window.push_back(slice(bands.gas_low, bands.gas_high));
  }
  return d;
}

}  // namespace well::study
