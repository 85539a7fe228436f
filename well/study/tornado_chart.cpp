/*
 * Turns a tornado's swings into a chart of horizontal bars and draws it through gnuplot.
 * tornado_chart picks the outputs of the last horizon and makes a panel for each, with its bars
 * already sorted; tornado_data, tornado_labels and tornado_script then render those panels as
 * text, and plot_tornado hands the texts to draw_texts. A bar's place in its panel is what ties
 * the texts together: bar k of n is drawn at height n-1-k everywhere, so the sorting must be
 * finished before any text is made. NaN stands for an output without a value and is carried
 * through to the drawing.
 */
#include "well/study/tornado_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/number_text.h"
#include "well/study/diagram_data.h"
#include "well/study/gnuplot_text.h"
#include "well/study/study_parameter.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

constexpr PictureFrame frame{
    .base_name = tornado_base_name,
    .svg = "size 1200,900 dynamic enhanced font 'Sans,12' background rgb 'white'",
    .pngcairo = "size 1500,1125 enhanced font 'Sans,12' background rgb 'white'",
    .png = "size 1500,1125 enhanced background rgb 'white'",
    .window = "size 1200,900 enhanced persist",
};

// A bar's thickness, in the spacing of the bars.
constexpr double bar_half_height = 0.35;

const auto& num = gnuplot_number;
const auto& quoted = gnuplot_quoted;

// For values people read in labels and keys. Coordinates go through num instead, so a label's
// rounding never moves what is drawn.
std::string number(double value) {
  return text::rounded_text(value, 4);
}

std::string bar_label(const Swing& swing, const WellFile& file) {
  std::string unit = parameter_unit(swing.parameter, file);
  // The space belongs to the unit, so a parameter without one ends in "P90 1.2)" with no gap. The
  // unit is written once, after the P90: "(P10 100, P90 300 m)".
  if (!unit.empty()) unit = " " + unit;
  return describe_parameter(swing.parameter) + " (P10 " + number(swing.low) + ", P90 " +
         number(swing.high) + unit + ")";
}

// The panel of output `at` of the row; bars sorted widest first, the
// parameters' order kept among equals.
TornadoPanel panel_of(const Tornado& tornado, const WellFile& file, std::size_t at) {
  // Only the base, the bars and the missing flag are filled in here; the caller sets the axis
  // text, the note and whether the axis is a time.
  TornadoPanel panel;
  panel.base = tornado.at_base[at];
  for (const Swing& swing : tornado.swings) {
    TornadoBar bar{bar_label(swing, file), swing.at_low[at], swing.at_high[at]};
    // A base that is NaN marks the panel too, since both halves of a bar start from it.
    if (std::isnan(panel.base) || std::isnan(bar.at_low) || std::isnan(bar.at_high))
      panel.missing = true;
    panel.bars.push_back(std::move(bar));
  }
  std::stable_sort(panel.bars.begin(), panel.bars.end(),
                   [&](const TornadoBar& a, const TornadoBar& b) {
                     // bar_width never gives NaN, which would break the strict ordering the sort
                     // requires.
                     return bar_width(a, panel.base) > bar_width(b, panel.base);
                   });
  return panel;
}

// A half of a bar, from the base to the value: "from to", or NaN twice.
std::string half_text(double base, double value) {
  // Two fields even when there is nothing to draw, so the other half keeps its columns in the data
  // row.
  if (std::isnan(base) || std::isnan(value)) return "NaN NaN";
  return num(std::min(base, value)) + ' ' + num(std::max(base, value));
}

// Whether an end drawn at `value` lies left of the base on the panel's
// axis (a time runs to the present on the right: the greater on the left).
bool left_of_base(const TornadoPanel& panel, double value) {
  // With a base of 40 Ma, a time of 55 Ma is on the left; with an Easy%Ro base of 0.8, it is 0.6
  // that is on the left.
  return panel.time ? value > panel.base : value < panel.base;
}

// The axis's range: every value drawn, with a margin; the present (or the
// lower value) on the right for a time.
std::string range_text(const TornadoPanel& panel) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  const auto take = [&](double v) {
    if (std::isnan(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  };
  take(panel.base);
  for (const TornadoBar& bar : panel.bars) {
    take(bar.at_low);
    take(bar.at_high);
  }
  // Still infinite the wrong way round when every value was NaN: a plain 0 to 1 keeps the axis
  // valid.
  if (low > high) {
    low = 0;
    high = 1;
  }
  // Room for the values written beside the bars' ends.
  const double margin = high > low ? 0.12 * (high - low) : std::max(0.05 * std::abs(low), 0.01);
  low -= margin;
  high += margin;
  // The margin must not carry a time axis past the present: times from 2 to 30 have a margin of
  // 3.36, and the range becomes 33.36 to 0 instead of ending at -1.36.
  if (panel.time) low = std::max(low, 0.0);
  return panel.time ? "[" + num(high) + ":" + num(low) + "]"
                    : "[" + num(low) + ":" + num(high) + "]";
}

}  // namespace

// The sort key of a bar. With both ends it is the distance between them, wherever the base lies:
// 0.6 and 1.1 give 0.5. With one end it is that half alone, so 0.6 against a base of 0.8 gives
// 0.2. With neither, or no base, -1 puts the bar after those of zero width.
double bar_width(const TornadoBar& bar, double base) {
  const bool low = !std::isnan(bar.at_low) && !std::isnan(base);
  const bool high = !std::isnan(bar.at_high) && !std::isnan(base);
  if (low && high) return std::abs(bar.at_high - bar.at_low);
  if (low) return std::abs(bar.at_low - base);
  if (high) return std::abs(bar.at_high - base);
  return -1;
}

TornadoChart tornado_chart(const Tornado& tornado, const WellFile& file) {
  const OutputLayout& layout = tornado.layout;
  TornadoChart chart;
  // The layout must hold at least one horizon: back() needs it, and so does the size less one
  // below.
  chart.horizon = layout.horizons.back();
  chart.title = well_title(file) + ": one parameter at a time, from its P10 to its P90";
  // Outputs lie horizon after horizon. With 6 horizons of 12 outputs each, the last one's begin at
  // 60: Easy%Ro there, and threshold k at 62 + k.
  const std::size_t first = (layout.horizons.size() - 1) * layout.per_horizon();

  TornadoPanel ro = panel_of(tornado, file, first);
  ro.axis = "Easy%Ro today (%)";
  ro.missing_note = "a half missing: no Easy%Ro at that value";
  chart.panels.push_back(std::move(ro));

  // The onset of early oil: the first threshold of the oil window.
  const double onset = window_bands(Measure::ro_easy_pct).oil_low;
  for (std::size_t k = 0; k < layout.thresholds.size(); ++k) {
    const Threshold& threshold = layout.thresholds[k];
    // An exact comparison of doubles: a threshold merely close to the onset gets no panel, and
    // without a match the chart has the Easy%Ro panel alone.
    if (threshold.measure != Measure::ro_easy_pct || threshold.value != onset) continue;
    TornadoPanel time = panel_of(tornado, file, first + 2 + k);
    time.axis =
        "Time it reached Easy%Ro " + text::shortest_text(onset) + ", the onset of early oil (Ma)";
    time.time = true;
    time.missing_note =
        "a half missing: Easy%Ro " + text::shortest_text(onset) + " not reached at that value";
    chart.panels.push_back(std::move(time));
  }
  return chart;
}

std::string tornado_data_name(std::size_t panel) {
  return "tornado-" + std::to_string(panel + 1) + ".dat";
}

std::string tornado_data(const TornadoPanel& panel) {
  std::string text;
  const std::size_t n = panel.bars.size();
  for (std::size_t k = 0; k < n; ++k) {
    const TornadoBar& bar = panel.bars[k];
    // Columns: height, from and to of the P10 half, from and to of the P90 half. The first of two
    // bars, 0.6 and 1.1 about a base of 0.8, gives "1 0.6 0.8 0.8 1.1".
    text += std::to_string(n - 1 - k) + ' ' + half_text(panel.base, bar.at_low) + ' ' +
            half_text(panel.base, bar.at_high) + '\n';
  }
  // gnuplot reads an empty file as an error.
  return text.empty() ? "NaN NaN NaN NaN NaN\n" : text;
}

std::string tornado_labels_name(std::size_t panel, bool left) {
  return "tornado-" + std::to_string(panel + 1) + (left ? "-left" : "-right") + ".dat";
}

// The label rows of one side: position, height and quoted value. The text is empty when no end
// lies on that side, which both the script and plot_tornado test for.
std::string tornado_labels(const TornadoPanel& panel, bool left) {
  std::string text;
  if (std::isnan(panel.base)) return text;
  const std::size_t n = panel.bars.size();
  for (std::size_t k = 0; k < n; ++k) {
    for (const double end : {panel.bars[k].at_low, panel.bars[k].at_high}) {
      // An end equal to the base has no side; without this test it would be labelled on the right.
      if (std::isnan(end) || end == panel.base || left_of_base(panel, end) != left) continue;
      text += num(end) + ' ' + std::to_string(n - 1 - k) + " \"" + number(end) + "\"\n";
    }
  }
  return text;
}

std::string tornado_script(const TornadoChart& chart) {
  std::string s =
      "# The swings of one output of the deepest horizon per panel, a bar per\n"
      "# parameter from its value at the parameter's P10 to that at its P90.\n";
  s += "set multiplot title " + quoted(chart.title) + " noenhanced font ',15'\n";
  s += "set label 1 " +
       quoted("the deepest horizon, " + chart.horizon +
              " (the base of the oldest unit); the other parameters at their P50") +
       " at screen 0.5, screen 0.935 center noenhanced font ',12'\n";
  s += "set border lw 1.2\nset tics out nomirror\nset grid xtics lc rgb '#dddddd'\n";
  // Fixed margins line the panels up with each other and leave the left third of the page to the
  // long bar labels.
  s += "set lmargin at screen 0.36\nset rmargin at screen 0.96\n";
  const std::size_t panels = chart.panels.size();
  const double top = 0.86, bottom = 0.08, gap = 0.12;
  // The panels share what the gaps leave: two get (0.78 - 0.12) / 2 = 0.33 each, the first from
  // 0.86 down to 0.53 and the second from 0.41 to 0.08.
  const double height = (top - bottom - gap * static_cast<double>(panels - 1)) /
                        static_cast<double>(std::max<std::size_t>(panels, 1));
  for (std::size_t p = 0; p < panels; ++p) {
    const TornadoPanel& panel = chart.panels[p];
    const double panel_top = top - static_cast<double>(p) * (height + gap);
    const std::size_t n = panel.bars.size();
    s += "set tmargin at screen " + num(panel_top) + "\nset bmargin at screen " +
         num(panel_top - height) + "\n";
    s += "set xrange " + range_text(panel) + "\n";
    // Bars sit at 0 to n-1 and reach 0.35 to either side, so 0.6 beyond the outer ones leaves a
    // little air: three bars get -0.6 to 2.6.
    s += "set yrange [" + num(-0.6) + ":" + num(static_cast<double>(n) - 0.4) + "]\n";
    s += "set xlabel " + quoted(panel.axis) + " noenhanced\n";
    s += "set ytics (";
    for (std::size_t k = 0; k < n; ++k) {
      if (k > 0) s += ", ";
      s += quoted(panel.bars[k].label) + " " + std::to_string(n - 1 - k);
    }
    s += ") noenhanced font ',10'\n";
    s += "set key at screen 0.96, screen " + num(panel_top + 0.01) +
         " right bottom vertical maxrows 1 width 1 samplen 2 font ',10' noenhanced";
    if (panel.missing) s += " title " + quoted(panel.missing_note) + " left";
    s += "\n";
    // Settings last from one plot of the multiplot to the next, so a panel without a base has to
    // remove the line of the panel before it.
    if (!std::isnan(panel.base))
      s += "set arrow 1 from " + num(panel.base) + ", graph 0 to " + num(panel.base) +
           ", graph 1 nohead lw 2 lc rgb 'black' front\n";
    else
      s += "unset arrow 1\n";
    const std::string base_text =
        std::isnan(panel.base) ? std::string("not reached") : number(panel.base);
    s += "plot " + quoted(tornado_data_name(p)) + " using (($2+$3)/2):1:2:3:($1-" +
         num(bar_half_height) + "):($1+" + num(bar_half_height) +
         ") with boxxyerror fs solid 0.85 noborder lc rgb '#2c7bb6' title 'parameter at its "
         "P10', \\\n";
    s += "     '' using (($4+$5)/2):1:4:5:($1-" + num(bar_half_height) + "):($1+" +
         num(bar_half_height) +
         ") with boxxyerror fs solid 0.85 noborder lc rgb '#d7191c' title 'parameter at its "
         "P90', \\\n";
    // The base line is an arrow, which has no entry in the key; this adds one without drawing
    // data.
    s += "     keyentry with lines lw 2 lc rgb 'black' title " +
         quoted("every parameter at its P50: " + base_text);
    // Each end's value beside it, outside the bar: right-aligned left of
    // the base. (Only files that hold a label: gnuplot 5.4 falls over
    // drawing labels of which none is a number.)
    for (const bool left : {true, false}) {
      // The same test as in plot_tornado, so the script names only label files that are written.
      if (tornado_labels(panel, left).empty()) continue;
      s += ", \\\n     " + quoted(tornado_labels_name(p, left)) + " using 1:2:3 with labels " +
           (left ? "right offset -0.5,0" : "left offset 0.5,0") + " font ',9' notitle";
    }
    s += "\n";
    // The subtitle is placed on the page, not in a panel: left set, it would be drawn again with
    // each later one.
    s += "unset label 1\n";
  }
  s += "unset multiplot\nreset\n";
  return s;
}

// The names come from the same functions the script uses, with the same panel index, so each file
// it plots is among these texts.
PlotOutcome plot_tornado(const TornadoChart& chart, const PlotRequest& request) {
  std::vector<ScratchText> texts;
  for (std::size_t p = 0; p < chart.panels.size(); ++p) {
    texts.push_back({tornado_data_name(p), tornado_data(chart.panels[p])});
    for (const bool left : {true, false}) {
      std::string labels = tornado_labels(chart.panels[p], left);
      if (!labels.empty()) texts.push_back({tornado_labels_name(p, left), std::move(labels)});
    }
  }
  texts.push_back({drawing_script_name, tornado_script(chart)});
  return draw_texts(texts, frame, request);
}

}  // namespace well::study
