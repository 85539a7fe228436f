#include "well/model/well_model.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "text/number_text.h"
#include "well/model/burial_key.h"
#include "well/model/erosion_plan.h"
#include "well/model/value_ranges.h"

namespace well {

namespace {

void erosion_thicknesses(const WellFile& well, const ModelOptions& options,
                         std::vector<double>& out) {
  out.clear();
  for (const auto& erosion : well.erosions) out.push_back(erosion.thickness);
  for (const IndexedValue& given : options.erosions)
    if (given.index >= 1 && static_cast<std::size_t>(given.index) <= out.size())
      out[static_cast<std::size_t>(given.index - 1)] = given.value;
}

// The value given to the n-th (1-based) item, if any.
const IndexedValue* given_for(const std::vector<IndexedValue>& given, std::size_t n) {
  for (const IndexedValue& v : given)
    if (v.index >= 1 && static_cast<std::size_t>(v.index) == n) return &v;
  return nullptr;
}

void effective_regimes(const WellFile& well, const ModelOptions& options,
                       std::vector<Regime>& out) {
  out.assign(well.regimes.begin(), well.regimes.end());
  for (std::size_t i = 0; i < out.size(); ++i) {
    Regime& regime = out[i];
    if (options.surface_c) regime.surface_c = *options.surface_c;
    if (const IndexedValue* surface = given_for(options.regime_surfaces, i + 1))
      regime.surface_c = surface->value;
    if (options.gradient) {
      regime.kind = RegimeKind::gradient;
      regime.value = *options.gradient;
    } else if (options.heatflow) {
      regime.kind = RegimeKind::heatflow;
      regime.value = *options.heatflow;
    }
    if (const IndexedValue* value = given_for(options.regime_values, i + 1)) {
      regime.value = value->value;
      continue;
    }
    regime.value *=
        regime.kind == RegimeKind::gradient ? options.gradient_factor : options.heatflow_factor;
  }
}

// The regime in force at t: the youngest that began at or before it.
std::size_t regime_at(const std::vector<Regime>& regimes, double t_ma) {
  std::size_t i = 0;
  while (i + 1 < regimes.size() && regimes[i + 1].age_ma >= t_ma) ++i;
  return i;
}

// Temperature at depth z_km below the surface, with resistance_above the sum
// of thickness / conductivity of the layers above it: surface + gradient x
// depth, or, for a heat flow q in steady conduction through layers in series,
// surface + q x sum(dz / k) (mW/m2 x km / (W/m/K) = K).
double temperature(const Regime& regime, double z_km, double resistance_above) {
  return regime.kind == RegimeKind::gradient ? regime.surface_c + regime.value * z_km
                                             : regime.surface_c + regime.value * resistance_above;
}

// Every event boundary, regime change and layer window, then each interval
// cut into equal steps no longer than max_step.
void path_grid(const WellFile& well, const detail::LayerStack& stack, double max_step,
               std::vector<double>& grid) {
  grid.clear();
  for (const auto& layer : stack.layers) {
    grid.push_back(layer.age_from);
    grid.push_back(layer.age_to);
  }
  for (double t : stack.times) grid.push_back(t);
  // A regime change is a step in temperature: the last point of the old
  // regime lies a thousand years before it, so that the change does not
  // spread over the step before it (and results do not hang on the step).
  constexpr double regime_change_myr = 0.001;
  const double oldest = well.units.front().age_from_ma;
  for (const auto& regime : well.regimes) {
    if (regime.age_ma >= oldest) continue;
    grid.push_back(regime.age_ma);
    grid.push_back(std::min(oldest, regime.age_ma + regime_change_myr));
  }
  for (const auto& hiatus : well.hiatuses) {
    grid.push_back(hiatus.age_from_ma);
    grid.push_back(hiatus.age_to_ma);
  }
  std::sort(grid.begin(), grid.end(), [](double a, double b) { return a > b; });
  grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
  const std::size_t boundaries = grid.size();
  for (std::size_t j = 1; j < boundaries; ++j) {
    const double from = grid[j - 1], to = grid[j];
    const auto steps = static_cast<std::size_t>(std::ceil((from - to) / max_step - 1e-9));
    for (std::size_t s = 1; s < steps; ++s)
      grid.push_back(from - (from - to) * static_cast<double>(s) / static_cast<double>(steps));
  }
  std::sort(grid.begin(), grid.end(), [](double a, double b) { return a > b; });
}

void clear_path(HorizonPath& path, std::string_view prefix, std::string_view name,
                double present_depth_km) {
  path.name.assign(prefix);
  path.name.append(name);
  path.present_depth_km = present_depth_km;
  path.path.clear();
  path.depth_km.clear();
}

}  // namespace

std::optional<WellFileError> check_option_values(const ModelOptions& options) {
  if (!(options.max_step_myr >= 0.001))
    return WellFileError{0, "STEP", "the longest step must be 0.001 Myr or more"};
  if (options.gradient && options.heatflow)
    return WellFileError{0, "GRADIENT",
                         "a gradient and a heat flow cannot both replace the regimes"};
  if (!(options.gradient_factor > 0) || !std::isfinite(options.gradient_factor))
    return WellFileError{0, "GRADIENT", "the factor on the gradients must be above 0"};
  if (!(options.heatflow_factor > 0) || !std::isfinite(options.heatflow_factor))
    return WellFileError{0, "HEATFLOW", "the factor on the heat flows must be above 0"};
  const struct {
    const std::optional<double>& value;
    const char* field;
    const ValueRange& range;
  } replaced[] = {
      {options.gradient, "GRADIENT", gradient_range},
      {options.heatflow, "HEATFLOW", heat_flow_range},
      {options.surface_c, "SURFACE", surface_temperature_range},
  };
  for (const auto& r : replaced)
    if (r.value && !r.range.holds(*r.value))
      return WellFileError{0, r.field, outside_text(r.range, *r.value)};
  for (const IndexedValue& erosion : options.erosions)
    if (!erosion_thickness_range.holds(erosion.value))
      return WellFileError{0, "EROSION", outside_text(erosion_thickness_range, erosion.value)};
  for (const IndexedValue& surface : options.regime_surfaces)
    if (!surface_temperature_range.holds(surface.value))
      return WellFileError{0, "SURFACE", outside_text(surface_temperature_range, surface.value)};
  return std::nullopt;
}

namespace {

// Each item named once and existing among `count` of them.
std::optional<WellFileError> check_indices(const std::vector<IndexedValue>& given,
                                           std::size_t count, const char* field, const char* what) {
  for (std::size_t i = 0; i < given.size(); ++i) {
    const int n = given[i].index;
    if (n < 1 || static_cast<std::size_t>(n) > count)
      return WellFileError{0, field,
                           std::string(what) + " " + std::to_string(n) +
                               " does not exist (the well has " + std::to_string(count) + ")"};
    for (std::size_t j = 0; j < i; ++j)
      if (given[j].index == n)
        return WellFileError{0, field,
                             std::string(what) + " " + std::to_string(n) + " is given twice"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<WellFileError> check_options(const WellFile& well, const ModelOptions& options) {
  if (auto error = check_option_values(options)) return error;
  if (auto error = check_indices(options.erosions, well.erosions.size(), "EROSION", "erosion"))
    return error;
  if (auto error = check_indices(options.regime_values, well.regimes.size(), "REGIME", "regime"))
    return error;
  if (auto error = check_indices(options.regime_surfaces, well.regimes.size(), "SURFACE", "regime"))
    return error;
  for (const IndexedValue& given : options.regime_values) {
    const Regime& regime = well.regimes[static_cast<std::size_t>(given.index - 1)];
    const bool gradient =
        options.gradient || (!options.heatflow && regime.kind == RegimeKind::gradient);
    const ValueRange& range = gradient ? gradient_range : heat_flow_range;
    if (!range.holds(given.value))
      return WellFileError{0, gradient ? "GRADIENT" : "HEATFLOW", outside_text(range, given.value)};
  }
  std::vector<double> thickness;
  erosion_thicknesses(well, options, thickness);
  ErosionPlan plan;
  if (auto error = plan_erosions(well, thickness, plan)) return error;
  // The column found today is the file's: an option may not leave a unit
  // the file's erosion removes entirely.
  for (const IndexedValue& given : options.erosions) {
    const auto k = static_cast<std::size_t>(given.index - 1);
    if (given.value < plan.erosion_least[k])
      return WellFileError{0, "EROSION", least_erosion_text(well, plan, k)};
  }
  return std::nullopt;
}

WellResult model_well(const WellFile& well, const ModelOptions& options) {
  WellResult result;
  model_well(well, options, result);
  return result;
}

namespace {

using BurialPoint = ModelWorkspace::BurialPoint;

// The burial into the workspace: the stack built and run over the grid,
// the depth and resistance above of every track at every time of its path,
// of every column's boundaries and of today's profile; the result's paths
// named.
void bury(const WellFile& well, const ModelOptions& options, bool conduction, WellResult& reuse) {
  ModelWorkspace& work = reuse.workspace;
  ++work.burials;
  // An erosion thicker than the column with no unit left to cut, or thinner
  // than the units the file's removes entirely, is refused by check_options;
  // here it takes what there is, and the column found today is the file's.
  (void)plan_erosions(well, work.erosion_thickness, work.plan);
  work.probe_km.clear();
  if (options.probes)
    for (const auto& ro : well.ro) work.probe_km.push_back(ro.depth_km);

  detail::LayerStack& stack = work.stack;
  stack.conduction = conduction;
  detail::build_stack(well, work.plan, work.plan.erosion_km,
                      options.compaction == Compaction::porosity, work.probe_km, stack);
  path_grid(well, stack, options.max_step_myr, work.grid);
  // The regimes' ages are the file's whatever the options.
  work.time_regime.resize(work.grid.size());
  for (std::size_t j = 0; j < work.grid.size(); ++j)
    work.time_regime[j] = regime_at(work.regimes, work.grid[j]);
  work.today_regime = regime_at(work.regimes, 0.0);

  // The horizons: the top of each unit found today, youngest first, then the
  // base of the oldest; the probes: the layer boundary at each measured depth.
  std::size_t horizon_count = 0;
  for (std::size_t i = 0; i < well.units.size(); ++i)
    if (stack.top_of_unit[i] != static_cast<std::size_t>(-1)) ++horizon_count;
  reuse.horizons.resize(horizon_count + 1);
  reuse.probes.resize(work.probe_km.size());
  work.tracks.clear();
  std::size_t h = 0;
  for (std::size_t i = well.units.size(); i-- > 0;) {
    const std::size_t l = stack.top_of_unit[i];
    if (l == static_cast<std::size_t>(-1)) continue;
    clear_path(reuse.horizons[h], "", well.units[i].name, stack.layers[l].present_top);
    work.tracks.push_back({l, false, stack.layers[l].age_to, false, h});
    ++h;
  }
  const detail::Layer& bottom = stack.layers.front();
  clear_path(reuse.horizons[h], "base ", well.units.front().name,
             bottom.present_top + bottom.present_thickness);
  work.tracks.push_back({0, true, bottom.age_from, false, h});
  for (std::size_t p = 0; p < work.probe_km.size(); ++p) {
    const double depth = work.probe_km[p];
    clear_path(reuse.probes[p], "ro ", text::shortest_text(well.ro[p].depth), depth);
    // The layer whose top is at the depth, or the base of the column.
    std::size_t layer = 0;
    bool base = true;
    for (std::size_t l = 0; l < stack.layers.size(); ++l) {
      const auto& candidate = stack.layers[l];
      if (candidate.role == detail::LayerRole::survivor && candidate.present_top == depth) {
        layer = l;
        base = false;
      }
    }
    if (base && depth == 0) {
      layer = stack.top_of_unit[well.units.size() - 1];
      for (std::size_t i = well.units.size(); i-- > 0 && layer == static_cast<std::size_t>(-1);)
        layer = stack.top_of_unit[i];
      base = false;
    }
    work.tracks.push_back(
        {layer, base, base ? bottom.age_from : stack.layers[layer].age_to, true, p});
  }
  // A track's path: every time of the grid from the first at or after the
  // time it formed (the grid runs from the oldest).
  std::size_t points = 0;
  for (auto& track : work.tracks) {
    track.first_time = static_cast<std::size_t>(
        std::partition_point(work.grid.begin(), work.grid.end(),
                             [&](double t) { return t > track.formed_ma; }) -
        work.grid.begin());
    track.first_point = points;
    points += work.grid.size() - track.first_time;
  }
  work.track_points.resize(points);

  work.column_points.clear();
  work.column_start.clear();
  detail::start_run(stack);
  for (std::size_t j = 0; j < work.grid.size(); ++j) {
    const double t = work.grid[j];
    detail::advance(stack, j == 0 ? t : work.grid[j - 1], t);
    if (options.columns) {
      work.column_start.push_back(work.column_points.size());
      work.column_points.push_back({0.0, 0.0});
      for (std::size_t l = stack.layers.size(); l-- > 0;) {
        const detail::Layer& layer = stack.layers[l];
        if (layer.thickness <= 0) continue;
        work.column_points.push_back(
            {layer.top + layer.thickness, layer.resistance_above + layer.resistance});
      }
    }
    for (const auto& track : work.tracks) {
      if (j < track.first_time) continue;
      const detail::Layer& layer = stack.layers[track.layer];
      BurialPoint& point = work.track_points[track.first_point + (j - track.first_time)];
      point = {layer.top, layer.resistance_above};
      if (track.base) {
        point.depth_km += layer.thickness;
        point.resistance += layer.resistance;
      }
    }
  }
  if (options.columns) work.column_start.push_back(work.column_points.size());

  // Today's profile, at every boundary of the layers found today.
  work.profile_points.clear();
  for (std::size_t l = stack.layers.size(); l-- > 0;) {
    const detail::Layer& layer = stack.layers[l];
    if (layer.role != detail::LayerRole::survivor) continue;
    work.profile_points.push_back({layer.top, layer.resistance_above});
  }
  work.profile_points.push_back(
      {bottom.top + bottom.thickness, bottom.resistance_above + bottom.resistance});
}

// The result's times, depths and temperatures from the workspace's burial
// and regimes: every vector sized to the burial's (no memory allocated
// once it has that size).
void write_temperatures(const ModelWorkspace& work, WellResult& result) {
  const auto at = [&](std::size_t j, const BurialPoint& point) {
    return temperature(work.regimes[work.time_regime[j]], point.depth_km, point.resistance);
  };
  for (const auto& track : work.tracks) {
    HorizonPath& path = track.probe ? result.probes[track.index] : result.horizons[track.index];
    const std::size_t n = work.grid.size() - track.first_time;
    path.path.resize(n);
    path.depth_km.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
      const std::size_t j = track.first_time + p;
      const BurialPoint& point = work.track_points[track.first_point + p];
      path.path[p] = {work.grid[j], at(j, point)};
      path.depth_km[p] = point.depth_km;
    }
  }
  result.columns.resize(work.column_start.empty() ? 0 : work.column_start.size() - 1);
  for (std::size_t j = 0; j < result.columns.size(); ++j) {
    ColumnSnapshot& column = result.columns[j];
    column.time_ma = work.grid[j];
    column.boundaries.resize(work.column_start[j + 1] - work.column_start[j]);
    for (std::size_t b = 0; b < column.boundaries.size(); ++b) {
      const BurialPoint& point = work.column_points[work.column_start[j] + b];
      column.boundaries[b] = {point.depth_km, at(j, point)};
    }
  }
  const Regime& today = work.regimes[work.today_regime];
  result.profile.resize(work.profile_points.size());
  for (std::size_t i = 0; i < result.profile.size(); ++i) {
    const BurialPoint& point = work.profile_points[i];
    result.profile[i] = {point.depth_km, temperature(today, point.depth_km, point.resistance)};
  }
}

}  // namespace

void model_well(const WellFile& well, const ModelOptions& options, WellResult& reuse) {
  ModelWorkspace& work = reuse.workspace;
  erosion_thicknesses(well, options, work.erosion_thickness);
  effective_regimes(well, options, work.regimes);
  bool conduction = false;
  for (const Regime& regime : work.regimes)
    conduction = conduction || regime.kind == RegimeKind::heatflow;
  burial_key(well,
             {options.compaction == Compaction::porosity, options.max_step_myr, options.probes,
              options.columns, conduction, work.erosion_thickness},
             work.key);
  // The kept burial, if it is this well's under these options and the
  // result still holds its paths.
  const bool kept = work.burial_well == &well && work.key == work.burial_key &&
                    reuse.probes.size() == work.probe_km.size() &&
                    reuse.horizons.size() + reuse.probes.size() == work.tracks.size();
  if (!kept) {
    work.burial_well = nullptr;  // until the burial is whole
    bury(well, options, conduction, reuse);
    work.burial_key = work.key;
    work.burial_well = &well;
  }
  write_temperatures(work, reuse);
}

std::optional<double> isotherm_depth(const std::vector<ProfilePoint>& profile,
                                     double temperature_c) {
  if (profile.size() < 2 || temperature_c < profile.front().temperature_c) return std::nullopt;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const ProfilePoint& a = profile[i - 1];
    const ProfilePoint& b = profile[i];
    const bool last = i + 1 == profile.size();
    if (b.temperature_c <= a.temperature_c) {
      if (last) return std::nullopt;
      continue;
    }
    if (temperature_c <= b.temperature_c || last)
      return a.depth_km + (b.depth_km - a.depth_km) * (temperature_c - a.temperature_c) /
                              (b.temperature_c - a.temperature_c);
  }
  return std::nullopt;
}

double profile_temperature(const std::vector<ProfilePoint>& profile, double depth_km) {
  if (profile.empty()) return 0;
  if (profile.size() == 1) return profile.front().temperature_c;
  std::size_t i = 1;
  while (i + 1 < profile.size() && profile[i].depth_km < depth_km) ++i;
  const ProfilePoint& a = profile[i - 1];
  const ProfilePoint& b = profile[i];
  if (b.depth_km == a.depth_km) return b.temperature_c;
  return a.temperature_c +
         (b.temperature_c - a.temperature_c) * (depth_km - a.depth_km) / (b.depth_km - a.depth_km);
}

}  // namespace well
