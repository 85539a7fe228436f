// The thresholds of the tests of the four data questions (large errors, a
// cyclic pattern, a regional trend, survey lines), each with its reason:
// where the data's answer turns from no to yes, and what the tests look at
// to decide it. One struct per test, read by its evidence; the tracing of
// the lines, whose line of each point the errors and cyclic tests read, has
// its own.
#pragma once

#include <cmath>
#include <cstddef>

namespace chooser::evidence {

// The thresholds of the errors test. Both statistics are the share of the
// data's variance that is error: the nugget over the sill, and at crossings
// the mean squared difference of two lines' values over twice the variance
// (each value carries its own error, E[(e1 - e2)^2] = 2 var(e)). The classes
// are those of Cambardella et al. (1994), Soil Science Society of America
// Journal 58, 1501-1511: up to 0.25
// strong spatial dependence, the errors small beside the mapped surface;
// from 0.25 to 0.75 moderate, a mappable surface under a large part of
// unstructured variance: large errors; above 0.75 weak, the variogram shows
// almost no structure at the spacing of the data, and its nugget cannot be
// told from a surface that varies faster than that spacing, so it is no
// evidence of errors.
struct ErrorsRules {
  double large_share = 0.25;
  double structureless_share = 0.75;
  // Fewer crossings than this tell nothing of the error.
  std::size_t fewest_crossings = 3;
};

// The thresholds of the cyclic test, each with its reason.
struct CyclicRules {
  // The wavevectors tried lie on a grid of spacing 1 / (2 L), L the larger
  // side of the data's rectangle: twice as fine as the resolution 1 / L, so
  // that a wave between grid nodes loses little of its power.
  double oversampling = 2.0;
  // Wavelengths from L / 3 (a cycle repeats at least three times across
  // the data: one wave over the area is a trend or a bump, and two are what
  // a cubic trend surface leaves of a smooth surface or of a dome) down to
  // L / 20, and never below 4 times the median spacing of the points
  // (shorter waves are not sampled).
  double min_cycles = 3.0;
  double shortest_of_side = 1.0 / 20.0;
  double shortest_of_spacing = 4.0;
  // On survey lines a wave is sampled across them only at the line spacing
  // D: one shorter than 2 D, the Nyquist wavelength (Shannon, C.E. 1949,
  // Proc. IRE 37, 10-21), has aliases across the lines as strong as itself,
  // among them the long waves of the surface (what a trend of order 3 leaves),
  // and cannot be told from them. D is taken as the area of the data's
  // rectangle over the length of line, the number of points on lines times
  // the median spacing: the spacing of parallel lines (the inverse of the
  // length of line per unit area).
  double shortest_of_line_spacing = 2.0;
  // A peak is significant when the chance of one as strong in white noise,
  // over all the wavevectors tried, is below 1%.
  double false_alarm = 0.01;
  // A cycle a geologist maps carries at least a tenth of the variance left
  // after the trend: spatially correlated noise has a broad spectrum whose
  // strongest single wave carries far less, though it is significant
  // against white noise.
  double min_share = 0.1;
  // Red noise: a spatially correlated surface puts its power in the longest
  // waves, where the strongest wave beats white noise by far. The peak is
  // also judged against the background at its own wavenumber, the median
  // power of the waves in the ring of |k| within one grid step of its own
  // (three steps wide, a resolution cell and a half), as the median-smoothed
  // background spectrum of Mann, M.E. and Lees, J.M. 1996, Climatic Change
  // 33, 409-445: in a Gaussian background the power of one wave is its
  // background S times an exponential variable (chi-squared of 2 degrees
  // of freedom over 2), of median S ln 2, so P(power / S > q) = e^-q, and the
  // largest of the M waves tried exceeds q with 1 - (1 - e^-q)^M. The test
  // takes the background as the same in every direction.
  int background_ring_halfwidth = 1;
  double background_false_alarm = 0.01;
  std::size_t min_points = 10;
};

// The thresholds of the trend test, each with its reason.
struct TrendRules {
  // Each order enters when its F-test against the order chosen before it
  // gives p < 0.01 (Davis, J.C. 2002, Statistics and Data Analysis in
  // Geology, 3rd ed., Wiley, New York, chapter 5, trend surface analysis: the
  // analysis of variance of nested trend surfaces).
  double alpha = 0.01;
  // With many points a faint trend is significant; it is a regional trend
  // worth taking out before gridding only when it explains at least a fifth
  // of the variance of z.
  double min_r_squared = 0.2;
  int max_order = 3;
};

// The thresholds of the line test, each with its reason.
struct LineRules {
  // The two nearest neighbours lie on opposite sides when the angle between
  // them, seen from the point, is at least 150 degrees: a survey line bends
  // little over two stations, while in random scatter the angle is uniform
  // over 0..180, so only about one point in six passes by chance.
  double opposite_cos = std::cos(150.0 * 3.14159265358979323846 / 180.0);
  // A neighbour is off the line when its direction is more than 30 degrees
  // from the line through the two nearest neighbours.
  double off_line_sin = 0.5;
  // The nearest neighbour off the line must be at least twice as far as the
  // spacing along it: on a regular grid the neighbours across are as near as
  // those along (ratio 1), in scatter and clusters a ratio of 2 is rare,
  // while survey lines and tracks are sampled far more densely along than
  // between them.
  double across_to_along = 2.0;
  // Neighbours searched (the point itself included) for one off the line
  // and for the next station across a gap.
  std::size_t searched = 48;
  // Across a gap where the line crosses another (whose points are too near
  // for the test above), a station links to the next one ahead within 10
  // degrees of its line and 8 spacings: a parallel line twice the spacing
  // away is then 2 / sin 10 = 11.5 spacings off, out of reach.
  double gap_sin = std::sin(10.0 * 3.14159265358979323846 / 180.0);
  double gap_spacings = 8.0;
  // Two linked points run the same way when their lines differ by at most 30
  // degrees; this keeps crossing lines apart.
  double same_way_cos = std::cos(30.0 * 3.14159265358979323846 / 180.0);
  // A line holds at least 5 points: fewer are chance alignments.
  std::size_t min_line_points = 5;
  // The data read as lines when at least half the points lie on lines.
  double share_threshold = 0.5;
};

// The thresholds of the tracing of the lines, once the data read as lines
// (the line of each point: the crossings of the errors test, the levelling
// of the cyclic test), each with its reason.
struct TraceRules {
  // The next point of a line lies within 20 degrees of its direction and
  // 2.5 spacings: a line bends little from one point to the next, a point or
  // two may be missing, and a parallel line at least 2 spacings away (the
  // line test's gap) is 2 / sin 20 = 5.8 spacings off in that cone.
  double cone_cos = std::cos(20.0 * 3.14159265358979323846 / 180.0);
  double reach = 2.5;
  // Two lines that meet are one when they run within 20 degrees of each
  // other there; lines crossing at a larger angle are kept apart.
  double same_way_cos = std::cos(20.0 * 3.14159265358979323846 / 180.0);
  std::size_t searched = 16;  // neighbours looked at ahead of each point
};

}  // namespace chooser::evidence
