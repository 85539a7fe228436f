// A fit: the one value of a parameter (a factor on every regime's gradient
// or heat flow, or one erosion's thickness) that brings the model nearest
// to the data measured in the well, by a bounded one-dimensional search.
#pragma once

#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"
#include "well/study/study_parameter.h"

namespace well::study {

inline constexpr const char* fit_csv_header = "parameter,value,misfit";

struct FitEvaluation {
  double value;
  double misfit;
};

struct FitResult {
  std::vector<FitEvaluation> tried;  // every model run, in the order tried
  double best_value = 0;
  double best_misfit = 0;
  // Flat: several values, spread over more than flat_spread of the
  // interval, fit within flat_tolerance(best) of the best misfit.
  bool flat = false;
  double flat_low = 0;   // the least and ...
  double flat_high = 0;  // ... the greatest of those values
};

// The misfits that count as equally good: within 2 % of the best, or 0.001,
// whichever is the larger.
double flat_tolerance(double best_misfit);
inline constexpr double flat_spread = 0.1;

// The search: a coarse scan of the interval (fit_scan_points values, both
// ends included), then Brent's method (Boost.Math brent_find_minima) within
// the scan's best value's neighbours; the best of all the values tried. A
// misfit that is no number (infinite, or 0 / 0) is never the best; when no
// value of the scan has one that is, throws StudyFailure (status 1) saying
// which part of the misfit fails.
inline constexpr int fit_scan_points = 13;
FitResult fit_parameter(const WellFile& file, const ModelOptions& options, RoLaw law,
                        const StudyParameter& parameter, const FitBounds& bounds);

// fit.csv: the header and one row per value tried, sorted by value (each
// value is run once); a misfit that is no number is left empty.
std::string fit_csv(const StudyParameter& parameter, const FitResult& result);

// The lines for standard output (the best value) and for standard error
// (a warning when the curve is flat, else empty).
std::string fit_report(const StudyParameter& parameter, const FitResult& result);
std::string fit_warning(const StudyParameter& parameter, const FitResult& result,
                        const FitBounds& bounds);

}  // namespace well::study
