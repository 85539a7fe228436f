/*
 * Turns the kept draws of a finished chain into a triangular grid of gnuplot panels.
 * posterior_pairs gathers an axis per parameter and a thinned set of draws; plot_posterior_pairs
 * turns these into data files and a script and passes them to draw_texts. The script finds its
 * data by file name and column number, so names and column order must agree on both sides. Each
 * axis takes its range from a histogram of all kept draws, so the scatters' points lie within it.
 */
#include "well/study/posterior_pairs.h"

#include <algorithm>
#include <cmath>

#include "text/number_text.h"
#include "well/inference/ensemble_sampler.h"
#include "well/study/gnuplot_text.h"
#include "well/study/kept_draws.h"
#include "well/study/study_parameter.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

constexpr PictureFrame frame{
    .base_name = posterior_pairs_base_name,
    .svg = "size 1000,1000 dynamic enhanced font 'Sans,11' background rgb 'white'",
    .pngcairo = "size 1250,1250 enhanced font 'Sans,11' background rgb 'white'",
    .png = "size 1250,1250 enhanced background rgb 'white'",
    .window = "size 1000,1000 enhanced persist",
};

const auto& num = gnuplot_number;
const auto& quoted = gnuplot_quoted;

std::string number(double value) {
  return text::rounded_text(value, 4);
}

// The corner's cells in screen units: the whole grid, and the room
// between neighbouring panels.
constexpr double grid_left = 0.10, grid_right = 0.97, grid_bottom = 0.09, grid_top = 0.88;
// Taken off all four sides of a cell, so two neighbouring panels stand 0.012 apart.
constexpr double cell_pad = 0.006;

std::string margins(std::size_t row, std::size_t column, std::size_t cells) {
  const double w = (grid_right - grid_left) / static_cast<double>(cells);
  const double h = (grid_top - grid_bottom) / static_cast<double>(cells);
  const double left = grid_left + static_cast<double>(column) * w;
  const double top = grid_top - static_cast<double>(row) * h;
  return "set lmargin at screen " + num(left + cell_pad) + "\nset rmargin at screen " +
         num(left + w - cell_pad) + "\nset tmargin at screen " + num(top - cell_pad) +
         "\nset bmargin at screen " + num(top - h + cell_pad) + "\n";
}

double histogram_high(const Histogram& h) {
  return h.low + h.width * static_cast<double>(h.counts.size());
}

std::string range_of(const PairsAxis& axis) {
  return "[" + num(axis.histogram.low) + ":" + num(histogram_high(axis.histogram)) + "]";
}

// The step between the tics of an axis that shows about `wanted` of them:
// the span's share rounded to 1, 2, 5 or 10 times a power of ten, the
// bounds between them at 1.5, 3 and 7 (P. S. Heckbert 1990, "Nice numbers
// for graph labels", in Graphics Gems, Academic Press, 61-63).
double tic_step(double span, int wanted) {
  // Both numbers must be positive for the logarithm. A span of 1800 with 5 wanted gives raw 360,
  // power 100 and f 3.6, hence a step of 500.
  const double raw = span / wanted;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / power;
  return (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10) * power;
}

std::string tics_of(const PairsAxis& axis, int wanted) {
  return num(
      tic_step(axis.histogram.width * static_cast<double>(axis.histogram.counts.size()), wanted));
}

}  // namespace

// 5000 draws give the cube root of 10000, about 21.54, so 22 bins. No draws give a ceiling of 0,
// which the lower limit lifts to 1.
std::size_t histogram_bins(std::size_t draws) {
  // A perfect cube, such as 2 n = 8000, is its own root to rounding.
  const double k = std::ceil(std::cbrt(2.0 * static_cast<double>(draws)) - 1e-9);
  return std::max<std::size_t>(1, static_cast<std::size_t>(k));
}

// Draws 0, 1, 2 and 4 give 2 bins of width 2, each with a count of 2: the greatest draw works out
// to index 2, one past the end, and is capped to the last bin. No draws leave the counts empty.
Histogram histogram(const std::vector<double>& draws) {
  Histogram h;
  if (draws.empty()) return h;
  const auto [least, greatest] = std::minmax_element(draws.begin(), draws.end());
  const std::size_t bins = histogram_bins(draws.size());
  if (*greatest > *least) {
    h.low = *least;
    h.width = (*greatest - *least) / static_cast<double>(bins);
    h.counts.assign(bins, 0);
  } else {
    // Equal draws have no span to divide, and a width of 0 would spoil the division below; the
    // value sits in the middle of a single bin instead.
    h.low = *least - 0.5;
    h.width = 1;
    h.counts.assign(1, 0);
  }
  const std::size_t last = h.counts.size() - 1;
  for (const double x : draws) {
    const double at = std::floor((x - h.low) / h.width);
    ++h.counts[at <= 0 ? 0 : std::min(last, static_cast<std::size_t>(at))];
  }
  return h;
}

PairsPlot posterior_pairs(const PosteriorResult& result, const WellFile& file) {
  PairsPlot plot;
  const inference::Chain& chain = result.chain;
  const std::size_t dims = result.parameters.size();
  const std::size_t kept = kept_states(chain, result.burn_in);
  for (std::size_t d = 0; d < dims; ++d) {
    PairsAxis axis;
    const StudyParameter& parameter = result.parameters[d];
    const std::string unit = parameter_unit(parameter, file);
    axis.label = describe_parameter(parameter) + (unit.empty() ? "" : " (" + unit + ")");
    if (d < result.posteriors.size()) {
      axis.p10 = result.posteriors[d].p10;
      axis.p50 = result.posteriors[d].p50;
      axis.p90 = result.posteriors[d].p90;
    }
    axis.histogram = histogram(inference::position_draws(chain, d, result.burn_in));
    plot.axes.push_back(std::move(axis));
  }
  const std::vector<std::size_t> picks = even_picks(kept, max_pair_points);
  plot.points = kept_positions(chain, result.burn_in, picks);
  plot.title = well_title(file) + ": the posterior of the parameters";
  // The min keeps the unsigned difference from wrapping round when the burn-in is longer than the
  // chain; the text then says 0 steps.
  plot.subtitle =
      std::to_string(kept) + " kept draws (" + std::to_string(chain.walkers) + " walkers x " +
      std::to_string(chain.steps - std::min(chain.steps, result.burn_in)) +
      " steps after a burn-in of " + std::to_string(result.burn_in) +
      "), P10, P50 and P90 marked; " + std::to_string(picks.size()) + " of them in each scatter";
  return plot;
}

std::string histogram_data_name(std::size_t axis) {
  return "histogram-" + std::to_string(axis + 1) + ".dat";
}

std::string histogram_data(const Histogram& h) {
  std::string text;
  for (std::size_t k = 0; k < h.counts.size(); ++k)
    text += num(h.low + (static_cast<double>(k) + 0.5) * h.width) + ' ' +
            std::to_string(h.counts[k]) + ' ' + num(h.width) + '\n';
  return text.empty() ? "NaN NaN NaN\n" : text;
}

std::string pairs_data(const PairsPlot& plot) {
  const std::size_t dims = plot.axes.size();
  std::string text;
  // With no axes i would advance by 0 and the loop would not end, hence the test of dims. The
  // bound on i + dims leaves out an incomplete last row.
  for (std::size_t i = 0; dims > 0 && i + dims <= plot.points.size(); i += dims) {
    for (std::size_t d = 0; d < dims; ++d) {
      if (d > 0) text += ' ';
      text += num(plot.points[i + d]);
    }
    text += '\n';
  }
  return text.empty() ? "NaN NaN\n" : text;
}

// gnuplot keeps its settings from one panel of a multiplot to the next, so each panel sets its
// margins, ranges and axis texts anew and clears what the next must not inherit.
std::string pairs_script(const PairsPlot& plot) {
  const std::size_t n = plot.axes.size();
  std::string s =
      "# The corner of the posterior: each parameter's histogram on the\n"
      "# diagonal, each pair's scatter below it.\n";
  s += "set multiplot title " + quoted(plot.title) + " noenhanced font ',15'\n";
  s += "set label 1 " + quoted(plot.subtitle) +
       " at screen 0.5, screen 0.935 center noenhanced font ',11'\n";
  // Smaller texts and fewer tics as the panels shrink.
  const int font = n <= 2 ? 10 : n == 3 ? 9 : n == 4 ? 8 : 7;
  const int wanted_tics = n <= 3 ? 5 : 4;
  const std::string font_text = "font '," + std::to_string(font) + "'";
  s += "set border lw 1\nset tics out nomirror " + font_text + "\nset grid lc rgb '#e4e4e4'\n";
  s += "unset key\n";
  for (std::size_t row = 0; row < n; ++row) {
    for (std::size_t column = 0; column <= row; ++column) {
      const PairsAxis& x = plot.axes[column];
      const PairsAxis& y = plot.axes[row];
      s += margins(row, column, n);
      s += "set xrange " + range_of(x) + "\nset xtics " + tics_of(x, wanted_tics) + " " +
           font_text + "\n";
      const bool bottom = row + 1 == n;
      s += bottom ? "set format x '%g'\nset xlabel " + quoted(x.label) + " noenhanced " +
                        font_text + "\n"
                  : std::string("set format x ''\nset xlabel ''\n");
      if (row == column) {
        // Starting at 1 keeps the y range from collapsing when there are no counts. The factor
        // 1.18 lets the tallest bar reach about 0.847 of the height (50 of 59), just under the
        // tops of the percentile lines at 0.86 and their text at 0.93.
        std::size_t most = 1;
        for (const std::size_t c : x.histogram.counts) most = std::max(most, c);
        s += "set yrange [0:" + num(1.18 * static_cast<double>(most)) + "]\n";
        s += "unset ytics\nset ylabel ''\n";
        s += "set label 2 " +
             quoted("P10 " + number(x.p10) + ", P50 " + number(x.p50) + ", P90 " + number(x.p90)) +
             " at graph 0.5, graph 0.93 center noenhanced " + font_text + " front\n";
        s += "set arrow 1 from " + num(x.p10) + ", graph 0 to " + num(x.p10) +
             ", graph 0.86 nohead dt 2 lw 1.5 lc rgb '#c03030' front\n";
        s += "set arrow 2 from " + num(x.p50) + ", graph 0 to " + num(x.p50) +
             ", graph 0.86 nohead lw 2 lc rgb '#c03030' front\n";
        s += "set arrow 3 from " + num(x.p90) + ", graph 0 to " + num(x.p90) +
             ", graph 0.86 nohead dt 2 lw 1.5 lc rgb '#c03030' front\n";
        s += "plot " + quoted(histogram_data_name(column)) +
             " using 1:2:3 with boxes fs solid 0.55 border lc rgb '#1f4e9a' lc rgb '#1f4e9a'\n";
        // The percentile text and lines belong to this histogram alone; left set, they would
        // appear in the next scatters too.
        s += "unset label 2\nunset arrow\n";
      } else {
        s += "set yrange " + range_of(y) + "\nset ytics " + tics_of(y, wanted_tics) + " " +
             font_text + "\n";
        s += column == 0 ? "set format y '%g'\nset ylabel " + quoted(y.label) + " noenhanced " +
                               font_text + "\n"
                         : std::string("set format y ''\nset ylabel ''\n");
        // gnuplot counts columns from 1. The leading a0 of the colour is its transparency, so
        // crowded points build up to a darker shade.
        s += "plot " + quoted(pairs_data_name) + " using " + std::to_string(column + 1) + ":" +
             std::to_string(row + 1) + " with points pt 7 ps 0.25 lc rgb '#a01f4e9a'\n";
      }
      // Label 1 stands in screen coordinates and would be drawn again with every panel, so it is
      // removed once the first has been drawn.
      if (row == 0 && column == 0) s += "unset label 1\n";
    }
  }
  s += "unset multiplot\nreset\n";
  return s;
}

PlotOutcome plot_posterior_pairs(const PairsPlot& plot, const PlotRequest& request) {
  std::vector<ScratchText> texts;
  for (std::size_t d = 0; d < plot.axes.size(); ++d)
    texts.push_back({histogram_data_name(d), histogram_data(plot.axes[d].histogram)});
  texts.push_back({pairs_data_name, pairs_data(plot)});
  texts.push_back({drawing_script_name, pairs_script(plot)});
  return draw_texts(texts, frame, request);
}

}  // namespace well::study
