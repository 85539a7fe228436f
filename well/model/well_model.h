// Burial and temperature of every horizon of a well: the tops of the units
// found in the well today and the base of the oldest, each followed from the
// time it was laid down to the present, with decompaction and re-compaction
// of every unit as it moves.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/erosion_plan.h"
#include "well/model/layer_stack.h"
#include "well/model/well_file.h"

namespace well {

// porosity: every unit decompacts and re-compacts as it moves (Athy's law,
// grains conserved, no rebound on uplift: layer_stack.h); none: every unit
// keeps the thickness of the file at all times (its bulk conductivity still
// takes the porosity of its rock's law at its depth).
enum class Compaction { porosity, none };

// A value given to the N-th (1-based) regime or erosion of the file.
struct IndexedValue {
  int index = 0;
  double value = 0;
};

struct ModelOptions {
  Compaction compaction = Compaction::porosity;
  // Every regime's value replaced: a gradient (C/km) makes every regime a
  // gradient regime, a heat flow (mW/m2) a heat-flow regime.
  std::optional<double> gradient, heatflow, surface_c;
  // These regimes' own values (C/km for a gradient regime, mW/m2 for a
  // heat-flow one: each keeps its kind), and these regimes' surface
  // temperatures (C), over the file's and over the values above.
  std::vector<IndexedValue> regime_values, regime_surfaces;
  // One factor on the gradient or heat flow of every regime not given a
  // value of its own in regime_values (1 = as in the file).
  double gradient_factor = 1.0, heatflow_factor = 1.0;
  // These erosions given this thickness, in the file's units.
  std::vector<IndexedValue> erosions;
  // The longest step of a path, Myr. Every event boundary is a point of the
  // path; longer intervals are cut into equal steps no longer than this.
  double max_step_myr = 1.0;
  // Also follow the material at every measured %Ro depth as a path of its
  // own, in WellResult::probes (for the misfit).
  bool probes = false;
  // Also keep the whole column at every time of the paths, in
  // WellResult::columns (for isotherms).
  bool columns = false;
};

struct HorizonPath {
  std::string name;
  double present_depth_km = 0;
  std::vector<PathPoint> path;   // oldest first, from the time the horizon was laid down
  std::vector<double> depth_km;  // beside each point of the path
};

// The present-day temperature at a depth (the profile is exact between its
// points: linear in depth within a layer).
struct ProfilePoint {
  double depth_km = 0;
  double temperature_c = 0;
};

// Buffers kept between the calls of a sweep.
struct ModelWorkspace {
  detail::LayerStack stack;
  ErosionPlan plan;
  std::vector<double> erosion_thickness;  // per erosion, file units (the file's or the option's)
  std::vector<double> probe_km;           // per measured %Ro, km
  std::vector<Regime> regimes;            // with the options applied
  std::vector<double> grid;               // the times of the paths, oldest first
  struct Track {
    std::size_t layer;  // the horizon is the top of this layer (or its base)
    bool base;
    double formed_ma;
    bool probe;         // in WellResult::probes, else in WellResult::horizons
    std::size_t index;  // there
  };
  std::vector<Track> tracks;
};

// The column at one time: the surface, then the base of every layer there
// (units and parts of units, those eroded later included), from the top
// down; before anything is laid down, the surface alone. Temperatures are
// linear in depth between the points.
struct ColumnSnapshot {
  double time_ma = 0;
  std::vector<ProfilePoint> boundaries;
};

struct WellResult {
  std::vector<HorizonPath> horizons;    // youngest top first, the base of the oldest unit last
  std::vector<HorizonPath> probes;      // one per measured %Ro, in file order, when asked
  std::vector<ProfilePoint> profile;    // today, from the surface down, at every layer boundary
  std::vector<ColumnSnapshot> columns;  // at every time of the paths, oldest first, when asked
  ModelWorkspace workspace;
};

// Whether the options' values are ones the model takes, whatever the well:
// a positive step, positive factors, a gradient, heat flow, surface
// temperature and eroded thickness each in the range of its field in the
// well file (value_ranges.h), a gradient and a heat flow not both. The
// error names the option as its field (STEP, GRADIENT, HEATFLOW, SURFACE,
// EROSION). The values of single regimes are checked with the well.
std::optional<WellFileError> check_option_values(const ModelOptions& options);

// Whether the options fit the well: check_option_values, regimes and
// erosions that exist, each named once, a regime's value in the range of
// its kind, and erosions not thicker than the units before them (EROSION,
// THICKNESS). model_well with options that fail it still returns, but its
// result means nothing.
std::optional<WellFileError> check_options(const WellFile& well, const ModelOptions& options);

WellResult model_well(const WellFile& well, const ModelOptions& options);
// The same into a result reused from an earlier call: once its vectors have
// grown to the well's size no memory is allocated (for sweeps).
void model_well(const WellFile& well, const ModelOptions& options, WellResult& reuse);

// Temperature at depth_km by a profile (today's, or a column's boundaries),
// linear between its points; below the deepest point the last layer's slope
// goes on.
double profile_temperature(const std::vector<ProfilePoint>& profile, double depth_km);

// The depth of the isotherm temperature_c in a profile whose temperature
// grows with depth (the first crossing from the top, the last layer's slope
// going on below the deepest point); nothing when it lies above the surface
// or the profile does not warm downwards there.
std::optional<double> isotherm_depth(const std::vector<ProfilePoint>& profile,
                                     double temperature_c);

}  // namespace well
