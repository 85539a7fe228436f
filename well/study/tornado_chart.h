// The tornado chart of a --sample run: for the deepest horizon (the base of
// the oldest unit) how far today's Easy%Ro, and the time it reached the
// onset of early oil, swing when one parameter goes from its prior's P10 to
// its P90 with the others at their P50; one bar per parameter, widest on
// top. Drawn by gnuplot as the burial-history diagram is
// (diagram_pictures.h): in a window, or to tornado.svg and tornado.png.
#pragma once

#include <string>
#include <vector>

#include "well/model/well_file.h"
#include "well/study/diagram_pictures.h"
#include "well/study/sample_run.h"

namespace well::study {

inline constexpr const char* tornado_base_name = "tornado";

// A parameter's bar: the output with the parameter at its P10 and at its
// P90 (NaN: not reached, the bar's half from the base to it missing).
struct TornadoBar {
  std::string label;  // "gradient factor (P10 0.8709, P90 1.125)"
  double at_low = 0;
  double at_high = 0;
};

// The extent a bar is sorted by: from its value at P10 to that at P90, or
// the half from the base to the one reached; -1 when no half is drawn.
double bar_width(const TornadoBar& bar, double base);

struct TornadoPanel {
  std::string axis;              // "Easy%Ro today (%)"
  bool time = false;             // a time in Ma: the present on the right
  double base = 0;               // every parameter at its P50; NaN: not reached
  std::vector<TornadoBar> bars;  // widest first
  bool missing = false;          // a half of a bar is missing: the key says why
  std::string missing_note;      // "a half missing: Easy%Ro 0.55 not reached at that value"
};

struct TornadoChart {
  std::string title;
  std::string horizon;
  std::vector<TornadoPanel> panels;  // today's Easy%Ro, then the time of the onset of early oil
};

// The chart of the swings (an OutputLayout with at least one horizon).
TornadoChart tornado_chart(const Tornado& tornado, const WellFile& file);

// gnuplot's data: for panel k the file tornado_data_name(k), a line "y
// p10_from p10_to p90_from p90_to" per bar, y counted from the bottom bar
// at 0, NaN for a missing half; the values where the bars end, written
// beside them, left of the base and right of it (tornado_labels_name, a
// line "value y "text"" each, none where a bar does not swing, no file
// when there is none); and the commands (draw.gp).
std::string tornado_data_name(std::size_t panel);
std::string tornado_data(const TornadoPanel& panel);
std::string tornado_labels_name(std::size_t panel, bool left);
std::string tornado_labels(const TornadoPanel& panel, bool left);
std::string tornado_script(const TornadoChart& chart);

PlotOutcome plot_tornado(const TornadoChart& chart, const PlotRequest& request);

}  // namespace well::study
