#include "well/study/run_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "well/study/gnuplot_text.h"

namespace well::study {

namespace {

constexpr PictureFrame frame{
    .base_name = run_diagram_base_name,
    .svg = "size 1000,780 dynamic enhanced font 'Sans,13' background rgb 'white'",
    .pngcairo = "size 1200,936 enhanced font 'Sans,13' background rgb 'white'",
    .png = "size 1200,936 enhanced background rgb 'white'",
    .window = "size 1000,780 enhanced persist",
};

constexpr const char* burial_file = "burial.dat";
constexpr const char* maturation_file = "maturation.dat";

// Each phase's colour, in order, for its threshold, its band and its mark.
constexpr std::array<const char*, 4> phase_colours{"#2e8b57", "#d2691e", "#b22222", "#555555"};

// The TTI axis reaches down to 1e-3 at least and up one decade above the
// last threshold at least, which holds the marks' labels.
constexpr double lowest_tti_shown = 1e-3;

const auto& num = gnuplot_number;
const auto& quoted = gnuplot_quoted;

struct Axes {
  double t_left, t_right;    // Ma: the oldest on the left, the present (or later) on the right
  double d_top, d_bottom;    // km, depth growing downward
  double tti_low, tti_high;  // whole decades
};

Axes axes_of(const RunDiagram& d) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  double t_old = -inf, t_young = inf;
  double d_min = inf, d_max = -inf;
  double tti_min = inf, tti_max = -inf;
  for (const TimeDepth& p : d.burial) {
    t_old = std::max(t_old, p.time_ma);
    t_young = std::min(t_young, p.time_ma);
    d_min = std::min(d_min, p.depth_km);
    d_max = std::max(d_max, p.depth_km);
  }
  for (const TimeTti& p : d.maturation) {
    t_old = std::max(t_old, p.time_ma);
    t_young = std::min(t_young, p.time_ma);
    tti_min = std::min(tti_min, p.tti);
    tti_max = std::max(tti_max, p.tti);
  }
  if (t_old < t_young) t_old = t_young = 0;  // no point
  double last_threshold = 0;
  for (const RunPhase& phase : d.phases)
    last_threshold = std::max(last_threshold, phase.threshold_tti);

  Axes a{};
  // Time runs from the oldest point (and a little room) to the present.
  t_young = std::min(t_young, 0.0);
  const double t_span = t_old > t_young ? t_old - t_young : 1;
  a.t_left = t_old + 0.02 * t_span;
  a.t_right = t_young;
  // Depth grows downward from the surface, with room under the deepest.
  a.d_top = std::min(d_min, 0.0);
  const double deepest = std::max(d_max, 0.0);
  const double d_span = deepest > a.d_top ? deepest - a.d_top : 1;
  a.d_bottom = deepest + 0.08 * d_span;
  // The TTI axis always shows every threshold.
  const double low = tti_min > 0 && tti_min < lowest_tti_shown ? tti_min : lowest_tti_shown;
  a.tti_low = std::pow(10.0, std::floor(std::log10(low)));
  const double high = std::max({tti_max, last_threshold, lowest_tti_shown});
  a.tti_high = std::pow(10.0, std::ceil(std::log10(high)) + 1);
  return a;
}

std::string drawing(const RunDiagram& d) {
  const Axes a = axes_of(d);
  const auto colour = [](std::size_t phase) {
    return std::string(phase_colours[phase % phase_colours.size()]);
  };
  std::string draw =
      "# The burial curve of the horizon above its maturation curve, the\n"
      "# maturity phases marked across both.\n";
  draw += "set multiplot title " + quoted(d.title) + " noenhanced font ',15'\n";
  draw += "set lmargin at screen 0.11\nset rmargin at screen 0.95\n";
  draw += "set grid xtics ytics lc rgb '#d8d8d8' lw 1 dt 1\nset border lw 1.2\n";
  draw += "set xrange [" + num(a.t_left) + ":" + num(a.t_right) + "]\n";
  draw += "set xtics out nomirror\nset mxtics\nset ytics out nomirror\n";

  // Upper panel: the burial curve, and when each phase began.
  draw += "set tmargin at screen 0.90\nset bmargin at screen 0.56\n";
  draw += "set format x ''\nset xlabel ''\nset ylabel 'Burial depth (km)'\n";
  draw += "set yrange [" + num(a.d_bottom) + ":" + num(a.d_top) + "]\n";
  draw += "set key bottom left box opaque samplen 2\n";
  for (std::size_t k = 0; k < d.phases.size(); ++k) {
    const double t = d.phases[k].mark_ma;
    if (std::isnan(t)) continue;
    draw += "set arrow from " + num(t) + ", graph 0 to " + num(t) +
            ", graph 1 nohead lw 1.5 dt 3 lc rgb '" + colour(k) + "' front\n";
  }
  draw += "plot " + quoted(burial_file) +
          " using 1:2 with filledcurves y=0 fs solid 0.25 noborder lc rgb '#c8a165' notitle, \\\n";
  draw +=
      "     '' using 1:2 with linespoints lw 2.5 pt 7 ps 0.7 lc rgb '#7a4a12' "
      "title 'horizon (BURIAL.DAT)', \\\n";
  draw += "     0 with lines lw 1 lc rgb '#404040' notitle\n";

  // Lower panel: the maturation curve and the thresholds of the phases.
  draw += "set tmargin at screen 0.52\nset bmargin at screen 0.09\n";
  draw += "set format x '%g'\nset xlabel 'Time (M.A.)'\nset ylabel 'TTI'\n";
  draw += "set logscale y\nset yrange [" + num(a.tti_low) + ":" + num(a.tti_high) + "]\n";
  draw += "set ytics 10\nset format y '10^{%L}'\n";
  draw += "set key bottom right box opaque samplen 2\n";
  // The marks' labels on two rows at the top, so that close marks do not
  // overwrite each other.
  for (std::size_t k = 0; k < d.phases.size(); ++k) {
    const RunPhase& phase = d.phases[k];
    if (std::isnan(phase.mark_ma)) continue;
    draw += "set label " + quoted(phase.mark_label) + " at " + num(phase.mark_ma) + ", graph " +
            (k % 2 == 0 ? "0.965" : "0.925") + " left offset 0.4,0 tc rgb '" + colour(k) +
            "' font ',11' front\n";
  }
  for (std::size_t k = 0; k + 1 < d.phases.size(); ++k) {
    draw += "set object rectangle from graph 0, first " + num(d.phases[k].threshold_tti) +
            " to graph 1, first " + num(d.phases[k + 1].threshold_tti) + " fc rgb '" + colour(k) +
            "' fs solid 0.12 noborder behind\n";
  }
  for (std::size_t k = 0; k < d.phases.size(); ++k) {
    const RunPhase& phase = d.phases[k];
    const double v = phase.threshold_tti;
    draw += "set arrow from graph 0, first " + num(v) + " to graph 1, first " + num(v) +
            " nohead lw 1.5 dt 2 lc rgb '" + colour(k) + "' front\n";
    draw += "set label " + quoted(phase.threshold_name + " (TTI " + num(v) + ")") +
            " at graph 0.01, first " + num(v) + " left offset 0,0.55 tc rgb '" + colour(k) +
            "' font ',11' front\n";
  }
  draw += "plot " + quoted(maturation_file) +
          " using 1:2 with linespoints lw 2.5 pt 7 ps 0.7 lc rgb '#1f4e9a' "
          "title 'TTI (MATURE.DAT)'\n";
  draw += "unset multiplot\n";
  draw += "reset\n";
  return draw;
}

}  // namespace

PlotOutcome plot_run_diagram(const RunDiagram& diagram, const PlotRequest& request) {
  std::string burial;
  for (const TimeDepth& p : diagram.burial) burial += num(p.time_ma) + ' ' + num(p.depth_km) + '\n';
  std::string maturation;
  for (const TimeTti& p : diagram.maturation)
    maturation += num(p.time_ma) + ' ' + num(p.tti) + '\n';
  // gnuplot reads an empty file as an error.
  const ScratchText texts[] = {{burial_file, burial.empty() ? "NaN NaN\n" : burial},
                               {maturation_file, maturation.empty() ? "NaN NaN\n" : maturation},
                               {drawing_script_name, drawing(diagram)}};
  return draw_texts(texts, frame, request);
}

}  // namespace well::study
