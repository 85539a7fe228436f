#include "well/model/layer_stack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace well::detail {

namespace {

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

double log_matrix_conductivity(const LithologyMix& mix) {
  // Geometric mean of the lithologies' matrix conductivities by volume
  // fraction, as for the bulk rock (Woodside and Messmer 1961, Journal of
  // Applied Physics 32(9), 1688-1699).
  double log_k = 0;
  for (std::size_t i = 0; i < lithology_count; ++i)
    if (mix.fraction[i] > 0)
      log_k += mix.fraction[i] * std::log(lithologies()[i].matrix_conductivity);
  return log_k;
}

void add_time(std::vector<double>& times, double t) {
  times.push_back(t);
}

void sort_times(std::vector<double>& times) {
  std::sort(times.begin(), times.end(), [](double a, double b) { return a > b; });
  times.erase(std::unique(times.begin(), times.end()), times.end());
}

// The deposition windows of a unit's layers, bottom first, in proportion to
// their grains (a steady rate of grain deposition through the unit's time).
void set_windows(const WellFile& well, LayerStack& stack) {
  std::size_t first = 0;
  while (first < stack.layers.size()) {
    const std::size_t unit = stack.layers[first].unit;
    std::size_t last = first;
    double total = 0;
    while (last < stack.layers.size() && stack.layers[last].unit == unit)
      total += stack.layers[last++].solid;
    const double from = well.units[unit].age_from_ma, to = well.units[unit].age_to_ma;
    double below = 0;
    for (std::size_t l = first; l < last; ++l) {
      Layer& layer = stack.layers[l];
      layer.age_from = l == first ? from : stack.layers[l - 1].age_to;
      below += layer.solid;
      layer.age_to = l + 1 == last || total <= 0 ? to : from - (from - to) * (below / total);
    }
    first = last;
  }
}

// Takes thickness_km off the top of the column as it is now.
void erode(LayerStack& stack, double thickness_km) {
  double left = thickness_km;
  for (std::size_t l = stack.layers.size(); l-- > 0 && left > 0;) {
    Layer& layer = stack.layers[l];
    if (layer.solid_now <= 0) continue;
    const double taken = std::min(left, layer.thickness);
    if (layer.role == LayerRole::survivor) stack.cut_of_unit[layer.unit] += taken;
    if (taken >= layer.thickness) {
      layer.eroded += layer.solid_now;
      layer.solid_now = 0;
      layer.thickness = 0;
    } else {
      // The part taken lay, at the deepest burial, from zmax to zmax + taken.
      const double grains = solid_thickness(layer.law, layer.zmax, taken);
      layer.eroded += grains;
      layer.solid_now -= grains;
      layer.zmax += taken;
      layer.thickness -= taken;
    }
    left -= taken;
  }
}

// One run over the event boundaries, then new grain thicknesses from its
// end; the largest change, km.
double refine_solids(LayerStack& stack, double last_erosion_end) {
  start_run(stack);
  // After the last erosion the column only sinks: each layer found today is
  // then deepest today, and the run can stop at the end of that erosion.
  for (std::size_t j = 1; j < stack.times.size() && stack.times[j - 1] > last_erosion_end; ++j)
    advance(stack, stack.times[j - 1], stack.times[j]);
  double change = 0;
  for (Layer& layer : stack.layers) {
    double solid = layer.solid;
    if (layer.role == LayerRole::survivor) {
      solid = solid_thickness(layer.law, std::max(layer.zmax, layer.present_top),
                              layer.present_thickness);
    } else if (layer.role == LayerRole::upper) {
      // What is left of it today must go; what was cut from the unit's
      // layers below must be added, with the porosity at the top of those.
      const std::size_t below = stack.top_of_unit[layer.unit];
      const double phi = stack.layers[below].law.porosity(stack.layers[below].zmax);
      solid =
          std::max(0.0, layer.solid - layer.solid_now + stack.cut_of_unit[layer.unit] * (1 - phi));
    }
    change = std::max(change, std::abs(solid - layer.solid));
    layer.solid = solid;
  }
  return change;
}

// thickness / conductivity of a layer whose top is at z_km.
double thermal_resistance(const Layer& layer, double z_km, double log_water_k) {
  // The layer's mean porosity; without compaction, that of the rock's law
  // at the layer's depth.
  const double phi =
      layer.law.terms > 0
          ? 1 - layer.solid_now / layer.thickness
          : layer.pore_law.pore_thickness(z_km, z_km + layer.thickness) / layer.thickness;
  // Bulk conductivity: geometric mean of matrix and water by porosity.
  const double log_k = (1 - phi) * layer.log_matrix_k + phi * log_water_k;
  return layer.thickness * std::exp(-log_k);
}

}  // namespace

void build_stack(const WellFile& well, const ErosionPlan& plan,
                 const std::vector<double>& erosion_thickness_km, bool compaction,
                 const std::vector<double>& probe_depths_km, LayerStack& stack) {
  const std::size_t n = well.units.size();
  stack.layers.clear();
  stack.erosions.clear();
  stack.upper_of_unit.assign(n, none);
  stack.top_of_unit.assign(n, none);
  stack.cut_of_unit.assign(n, 0.0);
  stack.times.clear();
  stack.probes.assign(probe_depths_km.begin(), probe_depths_km.end());
  std::sort(stack.probes.begin(), stack.probes.end(), [](double a, double b) { return a > b; });
  stack.probes.erase(std::unique(stack.probes.begin(), stack.probes.end()), stack.probes.end());

  // Present tops of the units found today, from the surface down.
  std::vector<double>& tops = stack.present_top_of_unit;
  tops.assign(n, 0.0);
  double depth = 0;
  for (std::size_t i = n; i-- > 0;) {
    tops[i] = depth;
    if (!plan.unit_removed[i]) depth += well.units[i].thickness_km;
  }

  for (std::size_t i = 0; i < n; ++i) {
    const Unit& unit = well.units[i];
    Layer base;
    base.unit = i;
    base.pore_law = porosity_law(unit.lithology);
    base.law = compaction ? base.pore_law : no_porosity();
    base.log_matrix_k = log_matrix_conductivity(unit.lithology);
    const double h = unit.thickness_km;
    if (plan.unit_removed[i]) {
      base.role = LayerRole::gone;
      base.solid = solid_thickness(base.law, 0, h);
      stack.layers.push_back(base);
      continue;
    }
    // Layers found today, cut at the probe depths inside the unit.
    const double top = tops[i], bottom = tops[i] + h;
    double lower = bottom;
    auto add_survivor = [&](double upper_depth) {
      Layer layer = base;
      layer.role = LayerRole::survivor;
      layer.present_top = upper_depth;
      layer.present_thickness = lower - upper_depth;
      layer.solid = solid_thickness(layer.law, upper_depth, layer.present_thickness);
      stack.layers.push_back(layer);
      lower = upper_depth;
    };
    for (double d : stack.probes)
      if (d > top && d < bottom) add_survivor(d);
    add_survivor(top);
    stack.top_of_unit[i] = stack.layers.size() - 1;
    // An upper part for erosion to take, when an erosion follows the unit.
    bool eroded_later = false;
    for (const auto& erosion : well.erosions)
      eroded_later = eroded_later || erosion.age_from_ma <= unit.age_to_ma;
    if (eroded_later) {
      Layer upper = base;
      upper.role = LayerRole::upper;
      const double cut = plan.unit_cut_km[i];
      upper.solid = solid_thickness(upper.law, std::max(0.0, top - cut), cut);
      stack.upper_of_unit[i] = stack.layers.size();
      stack.layers.push_back(upper);
    }
  }
  for (std::size_t k = 0; k < well.erosions.size(); ++k)
    stack.erosions.push_back(
        {well.erosions[k].age_from_ma, well.erosions[k].age_to_ma, erosion_thickness_km[k]});
  for (const auto& unit : well.units) {
    add_time(stack.times, unit.age_from_ma);
    add_time(stack.times, unit.age_to_ma);
  }
  for (const auto& erosion : well.erosions) {
    add_time(stack.times, erosion.age_from_ma);
    add_time(stack.times, erosion.age_to_ma);
  }
  add_time(stack.times, 0.0);
  sort_times(stack.times);

  set_windows(well, stack);
  // With no erosion every layer is deepest today, and the grains of the
  // present thicknesses at the present depths are the answer.
  if (!well.erosions.empty()) {
    const bool conduction = stack.conduction;
    stack.conduction = false;
    double last_erosion_end = 0;
    for (const auto& erosion : well.erosions) last_erosion_end = erosion.age_to_ma;
    // The grains converge linearly, by about a factor 20 a round; 1e-10 km
    // is a tenth of a micrometre.
    for (int iteration = 0; iteration < 200; ++iteration)
      if (refine_solids(stack, last_erosion_end) <= 1e-10) break;
    stack.conduction = conduction;
    set_windows(well, stack);
  }
}

void start_run(LayerStack& stack) {
  for (Layer& layer : stack.layers) {
    layer.deposited = layer.eroded = layer.solid_now = 0;
    layer.zmax = layer.thickness = layer.top = layer.resistance_above = layer.resistance = 0;
    layer.thickness_known = false;
  }
  std::fill(stack.cut_of_unit.begin(), stack.cut_of_unit.end(), 0.0);
}

void advance(LayerStack& stack, double from_ma, double to_ma) {
  for (const ErosionEvent& erosion : stack.erosions) {
    const double overlap = std::min(from_ma, erosion.age_from) - std::max(to_ma, erosion.age_to);
    if (overlap > 0)
      erode(stack, erosion.thickness_km * overlap / (erosion.age_from - erosion.age_to));
  }
  for (Layer& layer : stack.layers) {
    if (layer.deposited >= layer.solid || to_ma >= layer.age_from) continue;
    const double fraction =
        to_ma <= layer.age_to ? 1.0 : (layer.age_from - to_ma) / (layer.age_from - layer.age_to);
    layer.deposited = layer.solid * fraction;
    layer.solid_now = layer.deposited - layer.eroded;
    layer.thickness_known = false;
  }
  const double log_kw = std::log(water_conductivity());
  double z = 0, resistance = 0;
  for (std::size_t l = stack.layers.size(); l-- > 0;) {
    Layer& layer = stack.layers[l];
    layer.top = z;
    layer.resistance_above = resistance;
    if (layer.solid_now <= 0) {
      layer.thickness = layer.resistance = 0;
      continue;
    }
    if (z > layer.zmax) {
      // Deeper than ever: the layer compacts; the last solve's slope
      // predicts the new thickness.
      const double start = layer.thickness_known ? layer.thickness + layer.slope * (z - layer.zmax)
                                                 : layer.solid_now / (1 - layer.law.porosity(z));
      layer.zmax = z;
      layer.thickness = layer_thickness(layer.law, layer.solid_now, z, start, &layer.slope);
      layer.thickness_known = true;
    } else if (!layer.thickness_known) {
      layer.thickness =
          layer_thickness(layer.law, layer.solid_now, layer.zmax,
                          layer.solid_now / (1 - layer.law.porosity(layer.zmax)), &layer.slope);
      layer.thickness_known = true;
    }
    layer.resistance = stack.conduction ? thermal_resistance(layer, z, log_kw) : 0;
    resistance += layer.resistance;
    z += layer.thickness;
  }
}

}  // namespace well::detail
