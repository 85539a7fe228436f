// The marginals and pairs of a --posterior run, drawn as a corner plot: on
// the diagonal the histogram of each parameter over the kept draws (after
// the burn-in) with its P10, P50 and P90 marked, below it each pair of
// parameters as a scatter of an even thinning of those draws. Drawn by
// gnuplot as the burial-history diagram is (diagram_pictures.h): in a
// window, or to posterior-pairs.svg and posterior-pairs.png.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "well/model/well_file.h"
#include "well/study/diagram_pictures.h"
#include "well/study/posterior_run.h"

namespace well::study {

inline constexpr const char* posterior_pairs_base_name = "posterior-pairs";

// The scatters show at most this many draws, spread evenly over the kept
// states (kept_draws.h).
inline constexpr std::size_t max_pair_points = 5000;

// The bins of a histogram of n draws: ceil((2 n)^(1/3)), the fewest that
// an oversmoothed density needs (G. R. Terrell and D. W. Scott 1985,
// "Oversmoothed nonparametric density estimates", Journal of the American
// Statistical Association 80(389), 209-214), and at least one.
std::size_t histogram_bins(std::size_t draws);

// Equal bins from the least draw to the greatest (one bin of width 1
// around a single value), each holding the draws from its left edge to
// its right, the last one's right edge included.
struct Histogram {
  double low = 0;
  double width = 1;
  std::vector<std::size_t> counts;
};
Histogram histogram(const std::vector<double>& draws);

struct PairsAxis {
  std::string label;  // "thickness of erosion 1 (m)"
  double p10 = 0, p50 = 0, p90 = 0;
  Histogram histogram;  // of every kept draw
};

struct PairsPlot {
  std::string title;
  std::string subtitle;  // how many draws, the burn-in, the draws in each scatter
  std::vector<PairsAxis> axes;
  std::vector<double> points;  // the scatters' draws, row after row (axes.size() a row)
};

PairsPlot posterior_pairs(const PosteriorResult& result, const WellFile& file);

// gnuplot's data (histogram-N.dat: "centre count width" per bin, N from 1;
// pairs.dat: a line per draw of the scatters) and commands (draw.gp).
std::string histogram_data_name(std::size_t axis);
inline constexpr const char* pairs_data_name = "pairs.dat";
std::string histogram_data(const Histogram& histogram);
std::string pairs_data(const PairsPlot& plot);
std::string pairs_script(const PairsPlot& plot);

PlotOutcome plot_posterior_pairs(const PairsPlot& plot, const PlotRequest& request);

}  // namespace well::study
