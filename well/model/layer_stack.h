// The column of a well as layers of grains and pores: each unit found today
// (cut at the measured depths), the upper part of a unit that erosion later
// cut, and each unit that erosion removed entirely. The stack follows
// deposition, erosion and compaction through time.
//
// Compaction is irreversible: a layer's porosity is that of the deepest
// burial of its top so far, and uplift does not restore pores (mechanical
// compaction is taken as permanent, as in the decompaction of Allen and
// Allen 2013, Basin Analysis, 3rd ed., Wiley-Blackwell, chapter 9); so the
// layers under an erosion keep the thickness they had at their deepest
// burial.
#pragma once

#include <cstddef>
#include <vector>

#include "well/model/compaction.h"
#include "well/model/erosion_plan.h"
#include "well/model/well_file.h"

namespace well::detail {

enum class LayerRole { survivor, gone, upper };

struct Layer {
  std::size_t unit = 0;
  LayerRole role = LayerRole::survivor;
  PorosityLaw law;          // the compaction (none: no pores)
  PorosityLaw pore_law;     // the porosity the conductivity takes, with or without compaction
  double log_matrix_k = 0;  // ln W/m/K
  double age_from = 0, age_to = 0;  // the window in which its grains are laid down, Ma
  double solid = 0;                 // grain thickness, km
  double present_thickness = 0;     // km, for a layer found today
  double present_top = 0;           // km, for a layer found today
  // The state at the latest time of a run.
  double deposited = 0, eroded = 0, solid_now = 0;
  double zmax = 0;              // deepest burial of its top so far, km
  double thickness = 0;         // km
  double slope = 0;             // d(thickness)/d(top) at the latest solve
  double top = 0;               // depth of its top, km
  double resistance_above = 0;  // sum of thickness / conductivity above its top, km K m / W
  double resistance = 0;        // its own thickness / conductivity
  bool thickness_known = false;
};

struct ErosionEvent {
  double age_from = 0, age_to = 0, thickness_km = 0;
};

struct LayerStack {
  std::vector<Layer> layers;  // oldest (deepest) first
  std::vector<ErosionEvent> erosions;
  std::vector<std::size_t> upper_of_unit;   // per unit: its upper layer, or npos
  std::vector<std::size_t> top_of_unit;     // per unit found today: its topmost layer, or npos
  std::vector<double> present_top_of_unit;  // per unit: its top today (km; found today)
  std::vector<double> cut_of_unit;  // per unit: thickness cut from its layers found today in
                                    // the latest run (km)
  std::vector<double> times;        // the event boundaries, oldest first
  std::vector<double> probes;       // probe depths, deepest first, each once
  // Work out the thermal resistance of the layers (for heat-flow regimes);
  // without it every resistance is 0, and a run costs a sixth less.
  bool conduction = true;
};

// Builds the layers of the well (probe_depths_km: depths today at which a
// layer boundary is wanted, e.g. measured depths) and solves the grain
// thickness of every layer so that the run ends on the well's present
// thicknesses.
void build_stack(const WellFile& well, const ErosionPlan& plan,
                 const std::vector<double>& erosion_thickness_km, bool compaction,
                 const std::vector<double>& probe_depths_km, LayerStack& stack);

// Back to the start of burial: nothing laid down.
void start_run(LayerStack& stack);
// From time from_ma to the younger to_ma: erosion, deposition, then the
// thickness and depth of every layer at to_ma.
void advance(LayerStack& stack, double from_ma, double to_ma);

}  // namespace well::detail
