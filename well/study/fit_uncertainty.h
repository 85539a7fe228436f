// The uncertainty of a fit whose misfit is a negative log-likelihood (half
// of chi-square): the 68 % range of each parameter where the misfit, the
// other parameters at their best, rises by profile_rise above the best
// (Delta chi-square = 1 for one parameter: Press, Teukolsky, Vetterling and
// Flannery, Numerical Recipes, 3rd ed., 2007, section 15.6), in the
// coordinates scaled to the unit box of fit_search.h. Generic, as the search.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "well/study/fit_search.h"

namespace well::study {

// Half of Delta chi-square = 1.
inline constexpr double profile_rise = 0.5;

// One end of a range: where the misfit crosses best + profile_rise, or the
// end of the box when it does not rise so far before it.
struct RangeEnd {
  double x = 0;
  bool at_bound = false;
};

// A point of the box whose objective is known.
struct KnownPoint {
  double x;
  double value;
};

// One parameter: both crossings, each by bisection on the objective to
// `tolerance` of the box, between the best and the nearest point known
// beyond the crossing (else the end of the box, which is tried first).
struct ProfileRange {
  RangeEnd low, high;
};
inline constexpr double profile_tolerance = 1e-6;
ProfileRange profile_range(const std::function<double(double)>& objective, double best_x,
                           double best_value, std::span<const KnownPoint> known);

// Several parameters: the Hessian of the objective at the best point by
// central finite differences, each parameter's step set from a first
// estimate of its own curvature so that the misfit rises by about
// step_rise there (well above rounding, well within the quadratic); the
// stencil moved inside the box where the best lies at its edge. Its
// inverse, the covariance, over every direction the misfit is not flat
// along: a direction whose curvature is at most flat_curvature (the
// misfit changes by less than a hundredth of profile_rise across the whole
// box) or negative is flat, and a parameter with more than flat_share of
// its weight in flat directions is not fixed by the data.
inline constexpr double step_rise = 0.02;
inline constexpr double flat_curvature = 0.01;
inline constexpr double flat_share = 0.01;
struct Curvature {
  std::vector<double> hessian;     // k x k, row by row
  std::vector<double> covariance;  // k x k, row by row; 0 in the rows of parameters not fixed
  std::vector<bool> fixed;         // per parameter: false when the data do not fix it
};
Curvature curvature_at(const BoxObjective& objective, std::span<const double> best);

// The correlation of parameters i and j of a covariance of k parameters.
double correlation(std::span<const double> covariance, std::size_t k, std::size_t i, std::size_t j);

}  // namespace well::study
