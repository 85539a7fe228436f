// Burial and temperature of every horizon of a well: the tops of the units
// found in the well today and the base of the oldest, each followed from the
// time it was laid down to the present, with decompaction and re-compaction
// of every unit as it moves.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // These erosions given this thickness, in the file's units: it changes
  // how much each takes, not which units are gone today (erosion_plan.h).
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

// Buffers kept between the calls of a sweep, and the burial of the last
// call that built one, which the next call keeps when only thermal options
// change (see model_well).
struct ModelWorkspace {
  detail::LayerStack stack;
  ErosionPlan plan;
  std::vector<double> erosion_thickness;  // per erosion, file units (the file's or the option's)
  std::vector<double> probe_km;           // per measured %Ro, km
  std::vector<Regime> regimes;            // with the options applied
  std::vector<double> grid;               // the times of the paths, oldest first
  std::vector<std::size_t> time_regime;   // per time of the grid: the regime in force there
  std::size_t today_regime = 0;
  struct Track {
    std::size_t layer;  // the horizon is the top of this layer (or its base)
    bool base;
    double formed_ma;
    bool probe;                   // in WellResult::probes, else in WellResult::horizons
    std::size_t index;            // there
    std::size_t first_time = 0;   // its path: the grid from this time on
    std::size_t first_point = 0;  // its points in track_points from this one
  };
  std::vector<Track> tracks;
  // A point of the burial: its depth and the sum of thickness /
  // conductivity of the layers above it (0 for a burial without heat flow).
  struct BurialPoint {
    double depth_km = 0;
    double resistance = 0;
  };
  std::vector<BurialPoint> track_points;   // every track's path, track after track
  std::vector<BurialPoint> column_points;  // every column's boundaries, time after time
  std::vector<std::size_t> column_start;   // per column its first point, then the end
  std::vector<BurialPoint> profile_points;
  // What the burial above was made from: the well and its burial_key.
  const WellFile* burial_well = nullptr;
  std::vector<std::uint64_t> burial_key, key;  // key: this call's, to compare
  std::size_t burials = 0;                     // burials built into this workspace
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
// its kind, and each erosion given a thickness no less than the units the
// file's own thickness removes entirely (EROSION) and, where the file's
// erosion removes every unit laid down before it, no more than them
// (THICKNESS; erosion_plan.h). model_well with options that fail it still
// returns, but its result means nothing.
std::optional<WellFileError> check_options(const WellFile& well, const ModelOptions& options);

WellResult model_well(const WellFile& well, const ModelOptions& options);
// The same into a result reused from an earlier call: once its vectors have
// grown to the well's size no memory is allocated (for sweeps). When the
// last call on `reuse` was for this same WellFile object, with the same
// compaction, erosions, max_step_myr, probes and columns, and with a heat-flow
// regime among the regimes in both calls or in neither, the burial of that
// call is kept and only the temperatures are worked out anew (the thermal
// options: gradient, heatflow, surface_c, regime_values, regime_surfaces and
// the factors); the result is the same to the bit as a fresh one's.
// The contract: a WellFile does not change while results are shared
// between calls on it. A different object rebuilds the burial; so does a
// change of the numbers the burial takes (burial_key.h), but not of the
// names, which a kept burial does not read again.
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
