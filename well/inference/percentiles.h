// Percentiles of the outputs of an ensemble of samples. P10 here is the
// 10th percentile: 10% of the samples lie below it (not the "P10" of a
// reserves report, which 10% of the outcomes exceed).
#pragma once

#include <cstddef>
#include <span>

namespace well::inference {

// The q-quantile (q in [0, 1]) of the values that are numbers: linear
// interpolation between order statistics, type 7 of Hyndman and Fan 1996
// ("Sample quantiles in statistical packages", The American Statistician
// 50(4), 361-365), numpy.percentile's default. With the m numbers in
// ascending order x[0..m-1] and h = (m - 1) q, it is
// x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]).
// NaN values (an output that a sample does not have, such as the time of
// entering a window never entered) are left out, as if not there. NaN when
// no value is a number, or q is not in [0, 1]. Reorders values (NaNs to the
// end, selections by std::nth_element); O(n).
double percentile(std::span<double> values, double q);

// The 10th, 50th and 90th percentiles as percentile() gives them, and how
// many of the values were numbers (so that a report can say "entered in 73%
// of the samples").
struct Percentiles {
  double p10;
  double p50;
  double p90;
  std::size_t numbers;
};
Percentiles p10_p50_p90(std::span<double> values);

}  // namespace well::inference
