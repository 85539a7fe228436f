// A fit: the values of one to six parameters of the model (study_parameter.h)
// that bring it nearest to the data measured in the well, each searched
// within its interval, with the 68 % range of each. The misfit is a negative
// log-likelihood (calibration.h), so that a range is where it rises by 0.5
// (fit_uncertainty.h).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/calibration.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"
#include "well/study/study_parameter.h"

namespace well::study {

// A parameter of the fit and the interval searched.
struct FitAxis {
  StudyParameter parameter;
  FitBounds bounds;
};

// The axes of the command line's targets in the well: each target's own
// interval or default_bounds.
std::vector<FitAxis> fit_axes(std::span<const FitTarget> targets, const WellFile& file);

// One model run: the value of each parameter, in the order of the axes.
struct FitModel {
  std::vector<double> values;
  Misfit misfit;
};

// The 68 % range of one parameter.
struct FitRange {
  bool fixed = true;  // false: the data do not fix it (a flat direction), no range
  double low = 0, high = 0;
  bool low_at_bound = false;   // the range reaches the low end of the interval
  bool high_at_bound = false;  // ... or the high end
};

struct FitResult {
  std::vector<FitModel> tried;   // every model run, in the order run, each values once
  std::size_t best = 0;          // of tried: the least misfit that is a number
  std::vector<FitRange> ranges;  // one per axis
  // Of several parameters: their correlations, k x k row by row (0 where a
  // parameter is not fixed); empty for one.
  std::vector<double> correlation;
  // One parameter: flat when several values, spread over more than
  // flat_spread of the interval, fit within flat_tolerance(best) of the
  // best misfit.
  bool flat = false;
  double flat_low = 0;   // the least and ...
  double flat_high = 0;  // ... the greatest of those values

  const FitModel& best_model() const { return tried[best]; }
};

// The misfits that count as equally good: within 2 % of the best, or 0.001,
// whichever is the larger.
double flat_tolerance(double best_misfit);
inline constexpr double flat_spread = 0.1;

// The search. One parameter: a coarse scan of the interval (fit_scan_points
// values, both ends included), then Brent's method (Boost.Math
// brent_find_minima) within the scan's best value's neighbours, and the
// range by bisection on the model. Several: the coarse design of the box
// (fit_search.h), then BOBYQA from its best point, and the ranges from the
// Hessian there. A misfit that is no number (infinite, or 0 / 0) is never
// the best; when no model of the scan or design has one that is, throws
// StudyFailure (status 1) saying which part of the misfit fails.
inline constexpr int fit_scan_points = 13;
FitResult fit_well(const WellFile& file, const ModelOptions& options, RoLaw law,
                   std::span<const FitAxis> axes);

// The model's options with the best values.
ModelOptions fitted_options(const ModelOptions& options, std::span<const FitAxis> axes,
                            const FitResult& result);

// fit.csv: the header NAME1,...,NAMEk,misfit,misfit_ro,misfit_temperature,
// misfit_bht and one row per model run, sorted by the values (the first
// parameter's first); a misfit that is no number, and the part of a kind
// the well has no measurement of, left empty.
std::string fit_csv_header(std::span<const FitAxis> axes);
std::string fit_csv(const WellFile& file, std::span<const FitAxis> axes, const FitResult& result);

// The lines for standard output: the best values with their units and
// their 68 % ranges, the misfit and its parts, the number of models (on a
// line of its own, "of 212 models, ...", when the first would pass 80
// columns), the correlations of several parameters:
//   Best fit (misfit 4.12: %Ro 1.3, temperature 2.8; 212 models, each in fit.csv):
//     gradient factor         1.091  (68%: 1.072 to 1.11)
//     thickness of erosion 1  1210 m  (68%: 1020 to 1390 m)
//     correlation of gradient and erosion:1: -0.87
std::string fit_report(const WellFile& file, std::span<const FitAxis> axes,
                       const FitResult& result);

// The warnings for standard error, each a line "warning: ...": a best value
// at an end of its interval, a flat curve of one parameter, a parameter of
// several the data do not fix, a pair of parameters correlated beyond
// strong_correlation.
inline constexpr double strong_correlation = 0.9;
std::vector<std::string> fit_warnings(const WellFile& file, std::span<const FitAxis> axes,
                                      const FitResult& result);

}  // namespace well::study
