// The maturity of one horizon along its time-temperature path: the
// time-temperature index of the burial program's own arithmetic, vitrinite
// reflectance by Easy%Ro and by a TTI-%Ro law, and the times at which the
// oil and gas window thresholds are first crossed.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tti/maturation_path.h"

namespace well {

// One point of a path: oldest first, time in Ma before present.
struct PathPoint {
  double time_ma;
  double temperature_c;
};

// The published laws giving %Ro from the TTI.
enum class RoLaw { waples_1980 };

struct RoLawInfo {
  RoLaw law;
  std::string_view name;    // as given on the command line
  std::string_view source;  // the paper
};

// Every law, the default first.
std::span<const RoLawInfo> ro_laws();

// %Ro of the law for a TTI.
double ro_from_tti(RoLaw law, double tti);

enum class Measure { tti, ro_easy_pct };

// The name a measure has in the CSV files (windows.csv, sweep.csv,
// samples.csv, ...): "tti" or "ro_easy_pct".
std::string_view measure_name(Measure measure);

struct Threshold {
  Measure measure;
  double value;
  std::string_view meaning;  // "onset of oil", ...
};

// The window thresholds, TTI first then %Ro, each in increasing order.
std::span<const Threshold> window_thresholds();

// The maturity at one point of the path.
struct MaturityPoint {
  float tti;           // as the burial program accumulates it, 0 at the first point
  double ro_easy_pct;  // Easy%Ro
  double ro_tti_pct;   // %Ro from the TTI by the chosen law
};

// The first time a threshold is crossed, empty if it never is.
struct Crossing {
  Threshold threshold;
  std::optional<double> time_ma;
};

// Buffers kept between the calls of a sweep.
struct MaturityWorkspace {
  std::vector<tti::PathSample> samples;  // the path in 32-bit reals
  tti::MaturationPathBuffers tti_path;
  std::vector<double> ro_easy;
  std::vector<double> ro_thresholds;
  std::vector<std::optional<double>> ro_crossings;
};

struct HorizonMaturity {
  std::vector<MaturityPoint> points;  // one per path point
  std::vector<Crossing> crossings;    // one per window threshold, in table order
  MaturityWorkspace workspace;
};

HorizonMaturity horizon_maturity(std::span<const PathPoint> path, RoLaw law);

// The same into out, whose buffers are reused: for sweeps over many paths.
void horizon_maturity(std::span<const PathPoint> path, RoLaw law, HorizonMaturity& out);

// Decimals of the computed columns of the output files: %Ro to 1e-6
// (Easy%Ro's own accuracy is 1e-3), crossing times to 1e-4 Ma (a hundred
// years). The digits beyond them are below the method's accuracy and would
// change with the order of the arithmetic, not with the geology.
inline constexpr int ro_decimals = 6;
inline constexpr int crossing_decimals = 4;

}  // namespace well
