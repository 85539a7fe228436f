#include "well/study/misfit_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/number_text.h"
#include "well/inference/likelihood_region.h"
#include "well/study/gnuplot_text.h"
#include "well/study/study_parameter.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

constexpr PictureFrame frame{
    .base_name = misfit_map_base_name,
    .svg = "size 1000,800 dynamic enhanced font 'Sans,13' background rgb 'white'",
    .pngcairo = "size 1250,1000 enhanced font 'Sans,13' background rgb 'white'",
    .png = "size 1250,1000 enhanced background rgb 'white'",
    .window = "size 1000,800 enhanced persist",
};

const auto& num = gnuplot_number;
const auto& quoted = gnuplot_quoted;

// The colour of a rise: log10(1 + rise), so that the regions near the best
// point (rises of a few units) keep their share of the scale beside rises
// of thousands far from it.
double colour_of(double rise) {
  return std::log10(1 + rise);
}

// A perceptually uniform colour map from dark blue-violet to yellow, its
// lightness growing evenly: nine stops of viridis (van der Walt and Smith,
// matplotlib's default colour map since 2.0, 2015), between which gnuplot
// interpolates.
constexpr const char* viridis_palette =
    "set palette defined (0 '#440154', 1 '#472d7b', 2 '#3b528b', 3 '#2c728e', 4 '#21918c', "
    "5 '#28ae80', 6 '#5ec962', 7 '#addc30', 8 '#fde725')\n";

std::string number(double value) {
  return text::rounded_text(value, 4);
}

std::string level_text(const RegionLevel& level) {
  return level.name + " (Δ " + text::fixed_text(level.rise, 2) + ")";
}

double largest_rise(const MisfitMap& map) {
  double largest = 0;
  for (const double m : map.misfits)
    if (std::isfinite(m)) largest = std::max(largest, m - map.least);
  return largest;
}

// The best point's values on the axes drawn.
std::vector<double> best_values(const MisfitMap& map) {
  std::vector<double> values(map.axes.size());
  std::size_t i = map.best;
  for (std::size_t k = map.axes.size(); k-- > 0;) {
    values[k] = map.axes[k].values[i % map.axes[k].values.size()];
    i /= map.axes[k].values.size();
  }
  return values;
}

// A range of values with room around them: half a step beyond each end for
// the cells of a map, or a share of the span (of the value, for one).
std::string range_of(const std::vector<double>& values, bool cells) {
  const double low = values.front(), high = values.back();
  double room = high > low ? 0.02 * (high - low) : 0.05 * std::max(1.0, std::abs(low));
  if (cells && values.size() > 1) room = (values[1] - values[0]) / 2;
  return "[" + num(low - room) + ":" + num(high + room) + "]";
}

std::string best_block(const MisfitMap& map) {
  std::string s = "$best << EOD\n";
  for (const double v : best_values(map)) s += num(v) + ' ';
  if (map.axes.size() == 1) s += '0';
  return s + "\nEOD\n";
}

std::string best_title(const MisfitMap& map) {
  return "best: " + map.best_text + " (misfit " + number(map.least) + ")";
}

std::string map_script(const MisfitMap& map) {
  std::string s =
      "# The rise of the misfit above its least over the grid of the sweep, the\n"
      "# contours of the joint confidence regions and the best point.\n";
  // The contours of each region into a data block of its own.
  s += "set contour base\nunset surface\nset cntrparam linear\n";
  for (std::size_t r = 0; r < map.levels.size(); ++r) {
    s += "set cntrparam levels discrete " + num(map.levels[r].rise) + "\n";
    s += "set table $region" + std::to_string(r + 1) + "\n";
    s += "splot " + quoted(misfit_map_data_name) + " using 1:2:3 with lines\n";
    s += "unset table\n";
  }
  s += "unset contour\nset surface\n";
  s += "set title " + quoted(map.title) + " noenhanced\n";
  s += "set xlabel " + quoted(map.axes[0].label) + " noenhanced\n";
  s += "set ylabel " + quoted(map.axes[1].label) + " noenhanced\n";
  s += "set cblabel " + quoted("Δ misfit (above its least, " + number(map.least) + ")") +
       " noenhanced offset 1.5,0\n";
  s += viridis_palette;
  const double largest = std::max(largest_rise(map), 1.0);
  s += "set cbrange [0:" + num(colour_of(largest)) + "]\n";
  // The colour box marked in rises: 0, 1, 3, 10, 30, ...
  std::string tics = "'0' 0";
  for (int power = 0; power <= 300; ++power) {
    const double decade = std::pow(10.0, power);
    for (const double rise : {decade, 3 * decade})
      if (rise <= largest)
        tics += ", '" + text::rounded_text(rise, 6) + "' " + num(colour_of(rise));
    if (10 * decade > largest) break;
  }
  s += "set cbtics (" + tics + ")\n";
  s += "set xrange " + range_of(map.axes[0].values, true) + "\n";
  s += "set yrange " + range_of(map.axes[1].values, true) + "\n";
  s += "set xtics out nomirror\nset ytics out nomirror\n";
  s += "set key outside top center horizontal box opaque fc rgb '#8c8c8c' samplen 3\n";
  s += best_block(map);
  s += "plot " + quoted(misfit_map_data_name) + " using 1:2:4 with image notitle";
  for (std::size_t r = 0; r < map.levels.size(); ++r) {
    const std::string block = "$region" + std::to_string(r + 1);
    s += ", \\\n     " + block + " using 1:2 with lines lw 2.5 " + (r == 0 ? "dt 1" : "dt 2") +
         " lc rgb 'white' title " + quoted(level_text(map.levels[r]));
    // Its name at the start of each of its lines.
    s += ", \\\n     " + block + " using 1:2:(" + quoted(map.levels[r].name) +
         ") every ::0::0 with labels tc rgb 'white' font ',11' offset 0,0.7 notitle";
  }
  s += ", \\\n     $best using 1:2 with points pt 7 ps 1.9 lc rgb 'white' notitle";
  s += ", \\\n     $best using 1:2 with points pt 7 ps 1.2 lc rgb '#d62728' title " +
       quoted(best_title(map)) + "\n";
  s += "reset\n";
  return s;
}

std::string curve_script(const MisfitMap& map) {
  std::string s =
      "# The rise of the misfit above its least over the values of the sweep,\n"
      "# the bounds of the confidence regions and the best value.\n";
  s += "set title " + quoted(map.title) + " noenhanced\n";
  s += "set xlabel " + quoted(map.axes[0].label) + " noenhanced\n";
  s += "set ylabel " + quoted("Δ misfit (above its least, " + number(map.least) + ")") +
       " noenhanced\n";
  s += "set grid xtics ytics lc rgb '#d8d8d8' lw 1 dt 1\n";
  s += "set xtics out nomirror\nset ytics out nomirror\n";
  // Up to ten times the rise of the widest region: the regions stay in
  // sight beside rises of thousands.
  const double widest = map.levels.back().rise;
  const double top = std::max(1.5 * widest, std::min(largest_rise(map), 10 * widest));
  s += "set xrange " + range_of(map.axes[0].values, false) + "\n";
  s += "set yrange [0:" + num(1.05 * top) + "]\n";
  s += "set key top center box opaque\n";
  s += best_block(map);
  s += "plot " + quoted(misfit_map_data_name) +
       " using 1:2 with linespoints lw 2 pt 7 ps 0.5 lc rgb '#3b528b' title 'Δ misfit'";
  for (std::size_t r = 0; r < map.levels.size(); ++r) {
    s += ", \\\n     " + num(map.levels[r].rise) + " with lines lw 1.5 " +
         (r == 0 ? "dt 1" : "dt 2") + " lc rgb '#28ae80' title " +
         quoted(level_text(map.levels[r]));
  }
  s += ", \\\n     $best using 1:2 with points pt 7 ps 1.4 lc rgb '#d62728' title " +
       quoted(best_title(map)) + "\n";
  s += "reset\n";
  return s;
}

}  // namespace

std::optional<MisfitMap> misfit_map(const WellFile& file, const SweepSpec& spec,
                                    const std::vector<double>& misfits) {
  MisfitMap map;
  const auto best =
      std::find_if(misfits.begin(), misfits.end(), [](double m) { return std::isfinite(m); });
  if (best == misfits.end()) return std::nullopt;
  map.best = static_cast<std::size_t>(best - misfits.begin());
  for (std::size_t i = map.best + 1; i < misfits.size(); ++i)
    if (std::isfinite(misfits[i]) && misfits[i] < misfits[map.best]) map.best = i;
  map.least = misfits[map.best];
  map.best_text = point_text(spec, sweep_point(spec, map.best), file);
  map.misfits = misfits;

  // A parameter of one value does not vary: the map (or curve) is over the
  // others, whose points keep their order. A sweep of one point is a curve
  // of its last parameter.
  std::vector<bool> drawn(spec.axes.size());
  for (std::size_t k = 0; k < spec.axes.size(); ++k) drawn[k] = sweep_value_count(spec.axes[k]) > 1;
  if (std::none_of(drawn.begin(), drawn.end(), [](bool d) { return d; })) drawn.back() = true;
  for (std::size_t k = 0; k < spec.axes.size(); ++k) {
    const SweepAxis& axis = spec.axes[k];
    if (!drawn[k]) {
      if (!map.fixed.empty()) map.fixed += ", ";
      map.fixed += point_text(SweepSpec{{axis}}, {sweep_value(axis, 0), 0}, file);
      continue;
    }
    const std::string unit = parameter_unit(axis.parameter, file);
    map.axes.push_back(
        {parameter_name(axis.parameter),
         describe_parameter(axis.parameter) + (unit.empty() ? "" : " (" + unit + ")"),
         sweep_values(axis)});
  }
  map.title = well_title(file) + ": the misfit over the sweep" +
              (map.fixed.empty() ? "" : ", " + map.fixed);
  const int parameters = static_cast<int>(map.axes.size());
  map.levels = {
      {"68 %", inference::likelihood_region_rise(parameters, inference::one_sigma_probability)},
      {"95 %", inference::likelihood_region_rise(parameters, 0.95)}};
  return map;
}

std::string misfit_map_data(const MisfitMap& map) {
  std::string s;
  const auto rise_and_colour = [&](double m, bool colour) {
    if (!std::isfinite(m)) return std::string(colour ? "NaN NaN" : "NaN");
    const double rise = m - map.least;
    return num(rise) + (colour ? " " + num(colour_of(rise)) : std::string());
  };
  if (map.axes.size() == 1) {
    for (std::size_t i = 0; i < map.axes[0].values.size(); ++i)
      s += num(map.axes[0].values[i]) + ' ' + rise_and_colour(map.misfits[i], false) + '\n';
    return s;
  }
  const std::vector<double>& xs = map.axes[0].values;
  const std::vector<double>& ys = map.axes[1].values;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    for (std::size_t j = 0; j < ys.size(); ++j)
      s += num(xs[i]) + ' ' + num(ys[j]) + ' ' +
           rise_and_colour(map.misfits[i * ys.size() + j], true) + '\n';
    s += '\n';
  }
  return s;
}

std::string misfit_map_script(const MisfitMap& map) {
  return map.axes.size() == 2 ? map_script(map) : curve_script(map);
}

PlotOutcome plot_misfit_map(const MisfitMap& map, const PlotRequest& request) {
  const ScratchText texts[] = {{std::string(misfit_map_data_name), misfit_map_data(map)},
                               {std::string(drawing_script_name), misfit_map_script(map)}};
  return draw_texts(texts, frame, request);
}

}  // namespace well::study
