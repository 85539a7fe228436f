// The search of a fit of several parameters, in coordinates scaled to the
// unit box (each parameter's interval mapped onto [0, 1]): a coarse design
// of the box, then a bounded derivative-free minimiser from its best point.
// Generic: the objective is any function of the box, the well's misfit in
// a fit (fit.h).
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace well::study {

// The objective of the box; it must give a number (a misfit that is no
// number is given as no_number_objective, the worst of all).
using BoxObjective = std::function<double(std::span<const double> x)>;

// What the search gives the minimiser for a point whose misfit is no
// number: larger than any misfit, yet small enough that its square, in the
// minimiser's quadratic models, is still a number.
inline constexpr double no_number_objective = 1e30;

// The coarse design: a grid of design_grid_points values per parameter
// (both ends included) while it holds no more than design_max_points
// points; beyond that, the first design_max_points points of the Halton
// sequence (Halton 1960, "On the efficiency of certain quasi-random
// sequences of points in evaluating multi-dimensional integrals",
// Numerische Mathematik 2, 84-90) in the bases 2, 3, 5, 7, 11, 13, whose
// points fill the box evenly in every projection. The same points on every
// run: the design is the box's alone.
inline constexpr std::size_t design_grid_points = 7;
inline constexpr std::size_t design_max_points = 400;
inline constexpr std::size_t design_max_dimensions = 6;
std::vector<std::vector<double>> box_design(std::size_t dimensions);

// The points of the design the minimiser starts from: the best, then the
// next best that are local minima of the design (no one of their 2k
// nearest design points has a smaller objective), up to `count`, best
// first. A misfit whose steps or valleys the design sees in several places
// (an erosion's steps as units are removed) is searched from each.
inline constexpr std::size_t minimiser_starts = 3;
std::vector<std::size_t> design_starts(const std::vector<std::vector<double>>& design,
                                       std::span<const double> values,
                                       std::size_t count = minimiser_starts);

// The minimiser: BOBYQA (Powell 2009, "The BOBYQA algorithm for bound
// constrained optimization without derivatives", Cambridge NA Report
// NA2009/06), as NLopt gives it (LN_BOBYQA), from `start` within the box,
// until a step changes x by less than xtol_rel of itself (or xtol_abs of
// the box, near 0) or after max_evaluations. Gives the point it ends at;
// every point it tries goes through the objective.
struct MinimiserLimits {
  double xtol_rel = 1e-7;
  double xtol_abs = 1e-9;
  double initial_step = 0.08;  // of the box: about half the design grid's spacing
  int max_evaluations = 3000;
};
std::vector<double> minimise_in_box(const BoxObjective& objective, std::span<const double> start,
                                    const MinimiserLimits& limits = {});

}  // namespace well::study
