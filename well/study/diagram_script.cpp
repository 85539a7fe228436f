/*
 * Turns a BurialDiagram into text for gnuplot: tables of numbers, one for each kind of curve or
 * point, and one script that plots them in three panels side by side. The two public functions
 * share no state. They agree through the file-name constants and each table's column order, so a
 * change to a table's columns needs the same change in the `using` clause that reads it. A table
 * whose text comes out empty gets a row of NaN instead. In the script the order of commands
 * matters, because gnuplot keeps a setting until it is changed and later panels inherit from
 * earlier ones.
 */
#include "well/study/diagram_script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "well/study/diagram_pictures.h"
#include "well/study/gnuplot_text.h"

namespace well::study {

namespace {

// Every data file, by its role.
constexpr const char* horizons_file = "horizons.dat";
constexpr const char* isotherms_file = "isotherms.dat";
constexpr const char* oil_file = "oil.dat";
constexpr const char* gas_file = "gas.dat";
constexpr const char* profile_file = "profile.dat";
constexpr const char* ro_profile_file = "ro_profile.dat";
constexpr const char* measured_ro_file = "measured_ro.dat";
constexpr const char* measured_t_file = "measured_t.dat";
constexpr const char* draw_file = drawing_script_name;

// Short names for the two formatters. Titles and horizon names are free text, so they pass through
// quoted before they enter a command.
const auto& num = gnuplot_number;
const auto& quoted = gnuplot_quoted;

// The flush empties the stream's buffer at once, because gnuplot opens the file by name and would
// otherwise see it cut short.
void write_file(output::ScratchDirectory& dir, const char* name, const std::string& text) {
  dir.add(name, "the diagram's data") << text << std::flush;
}

// A band as blocks of "time top bottom" rows, a block ending where the
// window is absent.
std::string band_text(const std::vector<BandSlice>& band) {
  std::string text;
  // True while the current block has rows, so a run of absent slices writes one blank line and a
  // leading run writes none. Slices at 30 Ma (1 to 2 km), 20 and 10 Ma (NaN) and 0 Ma (1.5 to 2.5
  // km) give "30 1 2", a blank line, then "0 1.5 2.5".
  bool open = false;
  for (const BandSlice& s : band) {
    if (std::isnan(s.top_km) || std::isnan(s.bottom_km)) {
      if (open) text += "\n";
      open = false;
      continue;
    }
    text += num(s.time_ma) + ' ' + num(s.top_km) + ' ' + num(s.bottom_km) + '\n';
    open = true;
  }
  // gnuplot reads an empty file as an error: one point with no area.
  return text.empty() ? "0 NaN NaN\n" : text;
}

// Depth comes first and the measured value second, hence the `using 2:1` that puts depth on the
// vertical axis.
std::string points_text(const std::vector<MeasuredPoint>& points) {
  std::string text;
  for (const MeasuredPoint& p : points) text += num(p.depth_km) + ' ' + num(p.value) + '\n';
  return text.empty() ? "NaN NaN\n" : text;
}

}  // namespace

void write_diagram_data(const BurialDiagram& d, output::ScratchDirectory& dir) {
  std::string text;
  // The blank line after each horizon breaks the line there; without it gnuplot would join the end
  // of one curve to the start of the next.
  for (const HorizonCurve& h : d.horizons) {
    for (const TimeDepth& p : h.points) text += num(p.time_ma) + ' ' + num(p.depth_km) + '\n';
    text += '\n';
  }
  write_file(dir, horizons_file, text.empty() ? "NaN NaN\n" : text);

  text.clear();
  for (const Isoline& line : d.isotherms) {
    // Starts afresh for each isotherm. The line break after an open stretch, here and after the
    // loop, keeps gaps open and stops one level from running into the next.
    bool open = false;
    for (const TimeDepth& p : line.points) {
      if (!std::isnan(p.depth_km)) {
        text += num(p.time_ma) + ' ' + num(p.depth_km) + '\n';
        open = true;
      } else if (open) {
        text += '\n';
        open = false;
      }
    }
    if (open) text += '\n';
  }
  write_file(dir, isotherms_file, text.empty() ? "NaN NaN\n" : text);

  write_file(dir, oil_file, band_text(d.oil_window));
  write_file(dir, gas_file, band_text(d.gas_window));

  text.clear();
  for (const ProfilePoint& p : d.temperature_profile)
    text += num(p.depth_km) + ' ' + num(p.temperature_c) + '\n';
  write_file(dir, profile_file, text.empty() ? "NaN NaN\n" : text);

  // Horizons from the top down: depth, Easy%Ro, %Ro from the TTI.
  std::vector<const HorizonCurve*> by_depth;
  for (const HorizonCurve& h : d.horizons) by_depth.push_back(&h);
  // The profile is drawn with lines that join rows in file order, so unsorted horizons would
  // zigzag. Horizons at equal depth keep their order in the diagram.
  std::stable_sort(by_depth.begin(), by_depth.end(), [](const auto* a, const auto* b) {
    return a->present_depth_km < b->present_depth_km;
  });
  text.clear();
  for (const HorizonCurve* h : by_depth)
    text += num(h->present_depth_km) + ' ' + num(h->present_ro_easy_pct) + ' ' +
            num(h->present_ro_tti_pct) + '\n';
  write_file(dir, ro_profile_file, text.empty() ? "NaN NaN NaN\n" : text);

  write_file(dir, measured_ro_file, points_text(d.measured_ro));
  write_file(dir, measured_t_file, points_text(d.measured_temperatures));
}

namespace {

// The drawing itself, the same for every output.
std::string drawing(const BurialDiagram& d) {
  // A diagram with no age or no depth still gets an axis of length 1, since gnuplot cannot use a
  // range from 0 to 0. Otherwise the depth axis runs 6% past the deepest point: 5 km gives 5.3.
  const double oldest = d.oldest_ma > 0 ? d.oldest_ma : 1.0;
  const double deepest = d.deepest_km > 0 ? d.deepest_km * 1.06 : 1.0;
  const WindowBands bands = window_bands(d.shading);
  const bool tti = d.shading == Measure::tti;
  const char* measure = tti ? "TTI" : "%Ro";

  std::string draw =
      "# The burial-history diagram: burial curves, isotherms, oil and gas\n"
      "# windows, erosions and hiatuses; beside it today's profiles.\n";
  draw += "set multiplot title " + quoted(d.title) + " noenhanced font ',15'\n";
  draw += "set border lw 1.2\nset grid lc rgb '#dddddd'\nset tics out nomirror\n";
  // The top and bottom margins are set once for all three panels. With the depth range below,
  // which is not set again either, they put a given depth at the same height in each panel.
  draw += "set tmargin at screen 0.90\nset bmargin at screen 0.15\n";
  // Left: the diagram.
  draw += "set lmargin at screen 0.07\nset rmargin at screen 0.60\n";
  // Both ranges run backwards, so the oldest time is at the left, the present at the right, and
  // depth increases downwards.
  draw += "set xrange [" + num(oldest) + ":0]\nset yrange [" + num(deepest) + ":0]\n";
  draw += "set xlabel 'Time (Ma)'\nset ylabel 'Depth (km)'\nset mxtics\n";
  draw +=
      "set key at screen 0.335, screen 0.035 center center horizontal samplen 2 "
      "font ',10' maxrows 2 width 2\n";
  // Erosions and hiatuses, shaded across the depth axis and named on top,
  // the names on two rows so that neighbours do not overwrite each other.
  int label_row = 0;
  for (const DatedInterval& interval : d.intervals) {
    const bool erosion = interval.kind == DatedInterval::Kind::erosion;
    // "graph 0" and "graph 1" are the panel's bottom and top edges, so the shading spans the full
    // height whatever the depth range. "behind" keeps it under the curves.
    draw += "set object rectangle from " + num(interval.from_ma) + ", graph 0 to " +
            num(interval.to_ma) + ", graph 1 fc rgb '" + (erosion ? "#b07030" : "#8080a0") +
            "' fs transparent solid 0.18 noborder behind\n";
    // Centred on the interval, so one from 60 to 40 Ma is named at 50. label_row counts erosions
    // and hiatuses together, and its parity picks the upper or lower row.
    draw += "set label " + quoted(erosion ? "erosion" : "hiatus") + " at " +
            num(0.5 * (interval.from_ma + interval.to_ma)) + ", graph 1 center offset 0," +
            (label_row++ % 2 == 0 ? "0.8" : "1.9") + " font ',9' tc rgb '" +
            (erosion ? "#804000" : "#404080") + "'\n";
  }
  // The horizons' names at the present, where they do not crowd.
  double last_label = -1e9;
  std::vector<const HorizonCurve*> by_depth;
  for (const HorizonCurve& h : d.horizons) by_depth.push_back(&h);
  std::stable_sort(by_depth.begin(), by_depth.end(), [](const auto* a, const auto* b) {
    return a->present_depth_km < b->present_depth_km;
  });
  for (const HorizonCurve* h : by_depth) {
    // The gap is measured from the last name written, not from the last horizon. With deepest at
    // 5.3 the least gap is 0.1855 km: of horizons at 1.0, 1.1 and 1.2 km, the second is skipped
    // and the third is named. The large negative start lets the first one through.
    if (h->present_depth_km - last_label < 0.035 * deepest) continue;
    last_label = h->present_depth_km;
    draw += "set label " + quoted(h->name) + " at 0, " + num(h->present_depth_km) +
            " right offset -0.4,0.45 font ',8' noenhanced front\n";
  }
  // Each isotherm named where it is longest drawn, midway along.
  for (std::size_t k = 0; k < d.isotherms.size(); ++k) {
    const Isoline& line = d.isotherms[k];
    std::vector<const TimeDepth*> drawn;
    for (const TimeDepth& p : line.points)
      if (!std::isnan(p.depth_km)) drawn.push_back(&p);
    // One point draws no line, so there would be nothing for the name to belong to.
    if (drawn.size() < 2) continue;
    // Even isotherms are named a third of the way along their drawn points, odd ones two thirds,
    // which staggers neighbours. With 9 points the indices are 3 and 6; with the minimum of 2 they
    // are 0 and 1, still in range.
    const TimeDepth& at = *drawn[drawn.size() * (k % 2 == 0 ? 1 : 2) / 3];
    char text[32];
    std::snprintf(text, sizeof text, "%g °C", line.level);
    draw += "set label " + quoted(text) + " at " + num(at.time_ma) + ", " + num(at.depth_km) +
            " center offset 0,0.45 font ',8' tc rgb '#c03030' front\n";
  }
  char oil_title[64], gas_title[64];
  std::snprintf(oil_title, sizeof oil_title, "oil window (%s %g-%g)", measure, bands.oil_low,
                bands.oil_high);
  std::snprintf(gas_title, sizeof gas_title, "gas window (%s %g-%g)", measure, bands.gas_low,
                bands.gas_high);
  char iso_title[48];
  std::snprintf(iso_title, sizeof iso_title, "isotherms every %g °C", d.isotherm_step_c);
  // One plot command continued by trailing backslashes, so the last curve must not end in one.
  // Later curves are painted over earlier ones: the windows lie underneath, then the isotherms,
  // then the horizons.
  draw += "plot " + quoted(oil_file) +
          " using 1:2:3 with filledcurves fc rgb '#3aa655' fs transparent solid 0.35 noborder "
          "title " +
          quoted(oil_title) + " noenhanced, \\\n";
  draw += "     " + quoted(gas_file) +
          " using 1:2:3 with filledcurves fc rgb '#e0603a' fs transparent solid 0.35 noborder "
          "title " +
          quoted(gas_title) + " noenhanced, \\\n";
  draw += "     " + quoted(isotherms_file) +
          " using 1:2 with lines lw 1 dt 2 lc rgb '#c03030' title " + quoted(iso_title) + ", \\\n";
  draw += "     " + quoted(horizons_file) +
          " using 1:2 with lines lw 1.6 lc rgb '#4a3520' title 'burial of each horizon'\n";
  // Objects and labels would otherwise be drawn again in the next panels. The depth numbers are
  // blanked because the left panel already shows them on the shared axis.
  draw += "unset object\nunset label\nunset key\nset ylabel ''\nset format y ''\n";

  // Middle: today's %Ro.
  draw += "set lmargin at screen 0.64\nset rmargin at screen 0.80\n";
  draw += "set logscale x\nset xrange [0.15:5]\nset xtics (0.2, 0.5, 1, 2, 5)\nunset mxtics\n";
  draw += "set xlabel '%Ro today' noenhanced\n";
  // The dotted lines mark window limits on a %Ro axis. When the windows are defined by TTI the
  // limits are not %Ro values, so none is drawn.
  for (double v : {bands.oil_low, bands.oil_high, bands.gas_high}) {
    if (tti) break;
    draw += "set arrow from " + num(v) + ", graph 0 to " + num(v) +
            ", graph 1 nohead dt 3 lc rgb '#808080'\n";
  }
  draw += "set key inside top right samplen 1 font ',9'\n";
  draw += "plot " + quoted(ro_profile_file) +
          " using 2:1 with linespoints lw 1.6 pt 7 ps 0.5 lc rgb '#1f4e9a' title 'Easy%Ro' "
          "noenhanced, \\\n";
  // The empty file name makes gnuplot reuse the file of the previous curve, here with its third
  // column.
  draw +=
      "     '' using 3:1 with lines lw 1 dt 2 lc rgb '#6a8ac0' title '%Ro from TTI' "
      "noenhanced, \\\n";
  draw += "     " + quoted(measured_ro_file) +
          " using 2:1 with points pt 6 ps 1.1 lw 1.5 lc rgb 'black' title 'measured'\n";
  // The log scale must go before the temperature panel, whose range includes 0 and may go below
  // it.
  draw += "unset arrow\nunset logscale x\n";

  // Right: today's temperature.
  draw += "set lmargin at screen 0.83\nset rmargin at screen 0.97\n";
  // From 0 C (or the coldest, below it) to the hottest, never empty: a
  // column at 0 C throughout still gets a panel one step wide.
  double hottest = 0;
  double coldest = 0;
  // Both extremes start at 0, so 0 is always in range. A NaN temperature changes neither, because
  // std::max and std::min keep their first argument when the comparison is false.
  for (const ProfilePoint& p : d.temperature_profile) {
    hottest = std::max(hottest, p.temperature_c);
    coldest = std::min(coldest, p.temperature_c);
  }
  for (const MeasuredPoint& p : d.measured_temperatures) {
    hottest = std::max(hottest, p.value);
    coldest = std::min(coldest, p.value);
  }
  // At most five labelled temperatures across the narrow panel.
  double t_step = 10;
  // Takes the first step that needs at most five intervals, or 100 if none does. From 0 to 130 °C,
  // steps of 10, 20 and 25 need 13, 7 and 6, so 50 is chosen with 3, and the axis ends at 150.
  for (double step : {10.0, 20.0, 25.0, 50.0, 100.0}) {
    t_step = step;
    if (std::ceil(hottest / step) - std::floor(coldest / step) <= 5) break;
  }
  const double t_low = std::floor(coldest / t_step) * t_step;
  const double t_high = std::max(std::ceil(hottest / t_step) * t_step, t_low + t_step);
  draw += "set xrange [" + num(t_low) + ":" + num(t_high) + "]\nset xtics " + num(t_step) +
          "\nset xlabel 'Temperature today (°C)'\n";
  draw += "plot " + quoted(profile_file) +
          " using 2:1 with lines lw 1.6 lc rgb '#c03030' title 'model', \\\n";
  draw += "     " + quoted(measured_t_file) +
          " using 2:1 with points pt 8 ps 1.1 lw 1.5 lc rgb 'black' title 'measured'\n";
  // Closing the multiplot finishes the page, and the reset clears this drawing's settings so that
  // the script can be loaded again for another picture.
  draw += "unset multiplot\n";
  draw += "reset\n";

  return draw;
}

}  // namespace

// Can run before or after write_diagram_data, as the script only names the data files; both must
// have run before gnuplot starts.
void write_diagram_script(const BurialDiagram& d, output::ScratchDirectory& dir) {
  write_file(dir, draw_file, drawing(d));
}

}  // namespace well::study
