/*
 * Turns a band of histories into gnuplot data and a script with two plots on one page, depth above
 * and the temperature of the last horizon below. Data and script are built separately and must
 * agree: block h of the depth data is horizon h of the band, which the script picks by index and
 * colours by the same number. Times that too few models share are left out of the rows.
 */
#include "well/study/band_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "well/study/gnuplot_text.h"

namespace well::study {

namespace {

constexpr PictureFrame frame{
    .base_name = posterior_band_base_name,
    .svg = "size 1200,900 dynamic enhanced font 'Sans,12' background rgb 'white'",
    .pngcairo = "size 1500,1125 enhanced font 'Sans,12' background rgb 'white'",
    .png = "size 1500,1125 enhanced background rgb 'white'",
    .window = "size 1200,900 enhanced persist",
};

// The horizons' colours in turn (ColorBrewer's Dark2, eight colours that
// stay apart on white).
constexpr std::array<const char*, 8> colours{"#1b9e77", "#d95f02", "#7570b3", "#e7298a",
                                             "#66a61e", "#e6ab02", "#a6761d", "#666666"};

const auto& num = gnuplot_number;
const auto& quoted = gnuplot_quoted;

// Needs the shares and the three percentiles to be as long as times, since one index runs through
// them all.
std::string series_rows(const std::vector<double>& times, const HorizonBand& horizon,
                        const BandSeries& series) {
  std::string text;
  for (std::size_t k = 0; k < times.size(); ++k) {
    // Written as a negated >= so that a NaN share is skipped too; a share of exactly
    // least_band_share is drawn.
    if (std::isnan(series.p50[k]) || !(horizon.share[k] >= least_band_share)) continue;
    text += num(times[k]) + ' ' + num(series.p10[k]) + ' ' + num(series.p50[k]) + ' ' +
            num(series.p90[k]) + '\n';
  }
  // gnuplot reads an empty block as none: one point that draws nothing.
  return text.empty() ? "NaN NaN NaN NaN\n" : text;
}

std::string colour(std::size_t h) {
  // Colours repeat after eight horizons: horizon 8 gets that of horizon 0.
  return colours[h % colours.size()];
}

// Today's P50 depth of a horizon, when it is drawn today.
double today(const HorizonBand& horizon) {
  // The last entry is the one at the present. NaN tells the caller that the horizon gets no name
  // at the right edge.
  if (horizon.share.empty() || !(horizon.share.back() >= least_band_share)) return std::nan("");
  return horizon.depth_km.p50.back();
}

}  // namespace

BandPicture posterior_band_picture(HistoryBand band, const std::string& well_title,
                                   std::size_t kept) {
  BandPicture picture;
  picture.title = well_title + ": burial and temperature through time over the posterior";
  // The number of states is read before the band is moved into the picture below.
  picture.subtitle = std::to_string(band.states) + " models, spread evenly over the " +
                     std::to_string(kept) +
                     " kept draws: P10-P90 at each time shaded, P50 the line; a horizon "
                     "drawn where half of the models or more have it";
  picture.band = std::move(band);
  return picture;
}

std::string band_depth_data(const HistoryBand& band) {
  std::string text;
  for (std::size_t h = 0; h < band.horizons.size(); ++h) {
    // The row before ends its own line, so two more newlines make the two blank lines that start a
    // new gnuplot index. A horizon without rows still fills its block with a NaN row, so those
    // after it keep their numbers.
    if (h > 0) text += "\n\n";
    text += series_rows(band.times_ma, band.horizons[h], band.horizons[h].depth_km);
  }
  return text.empty() ? "NaN NaN NaN NaN\n" : text;
}

std::string band_temperature_data(const HistoryBand& band) {
  if (band.horizons.empty()) return "NaN NaN NaN NaN\n";
  return series_rows(band.times_ma, band.horizons.back(), band.horizons.back().temperature_c);
}

std::string band_script(const BandPicture& picture) {
  const HistoryBand& band = picture.band;
  double oldest = 0, deepest = 0;
  for (const double t : band.times_ma) oldest = std::max(oldest, t);
  for (const HorizonBand& h : band.horizons)
    for (const double d : h.depth_km.p90)
      if (!std::isnan(d)) deepest = std::max(deepest, d);
  // An axis from 0 to 0 has no extent, so an empty band gets 1 for both ranges. Otherwise the
  // depth axis has 6% to spare: a deepest P90 of 5 km gives 5.3.
  if (oldest <= 0) oldest = 1;
  deepest = deepest > 0 ? 1.06 * deepest : 1;

  std::string s =
      "# The band of histories: each horizon's depth, P10-P90 shaded and P50\n"
      "# a line; below, the temperature of the deepest horizon.\n";
  s += "set multiplot title " + quoted(picture.title) + " noenhanced font ',15'\n";
  s += "set label 1 " + quoted(picture.subtitle) +
       " at screen 0.5, screen 0.935 center noenhanced font ',11'\n";
  s += "set border lw 1.2\nset grid lc rgb '#dddddd'\nset tics out nomirror\n";
  s += "set lmargin at screen 0.08\nset rmargin at screen 0.84\n";
  // Both ranges run from the large value to 0, which puts the present at the right and the surface
  // at the top. The time range and the side margins stay set for the lower plot, so the two time
  // axes line up.
  s += "set xrange [" + num(oldest) + ":0]\nset mxtics\n";

  // Above: depth through time.
  s += "set tmargin at screen 0.88\nset bmargin at screen 0.40\n";
  s += "set yrange [" + num(deepest) + ":0]\n";
  s += "set format x ''\nset xlabel ''\nset ylabel 'Depth (km)'\n";
  s += "set key at screen 0.84, screen 0.885 right bottom horizontal samplen 2 font ',10'\n";
  // Each horizon named at the present, where the names do not crowd.
  std::vector<std::size_t> by_depth;
  for (std::size_t h = 0; h < band.horizons.size(); ++h)
    if (!std::isnan(today(band.horizons[h]))) by_depth.push_back(h);
  // Sorted by depth, each name need only be compared with the last one placed.
  std::stable_sort(by_depth.begin(), by_depth.end(), [&](std::size_t a, std::size_t b) {
    return today(band.horizons[a]) < today(band.horizons[b]);
  });
  double last_label = -1e9;
  for (const std::size_t h : by_depth) {
    const double d = today(band.horizons[h]);
    // Names closer than 3% of the axis to the last one placed are dropped. On a 5.3 km axis that
    // is 0.159 km: of horizons at 2.0, 2.1 and 2.2 km the second goes unnamed and the third is
    // kept, being 0.2 from the first.
    if (d - last_label < 0.03 * deepest) continue;
    last_label = d;
    s += "set label " + quoted(band.horizons[h].name) + " at 0, " + num(d) +
         " left offset 0.8,0 font ',9' noenhanced tc rgb '" + colour(h) + "'\n";
  }
  s += "plot ";
  for (std::size_t h = 0; h < band.horizons.size(); ++h) {
    const std::string index = " index " + std::to_string(h);
    // Only the first item names the data file; '' repeats it. Columns 2 and 4 bound the shading,
    // P10 to P90, and column 3 is the P50. Every item ends in a comma and a continuation, so the
    // key entries below must follow to close the command.
    s += (h == 0 ? quoted(band_depth_data_name) : std::string("     ''")) + index +
         " using 1:2:4 with filledcurves fc rgb '" + colour(h) +
         "' fs transparent solid 0.3 noborder notitle, \\\n";
    s +=
        "     ''" + index + " using 1:3 with lines lw 1.6 lc rgb '" + colour(h) + "' notitle, \\\n";
  }
  // Key entries without data give one grey sample for shading and line, in place of a pair for
  // each horizon.
  s += "     keyentry with filledcurves fc rgb '#888888' fs transparent solid 0.3 noborder "
       "title 'P10-P90', \\\n";
  s += "     keyentry with lines lw 1.6 lc rgb '#888888' title 'P50'\n";
  // Labels outlive a plot: without this the subtitle and the horizon names would be drawn again
  // over the temperatures.
  s += "unset label\n";

  // Below: the temperature of the deepest horizon.
  const std::size_t last = band.horizons.empty() ? 0 : band.horizons.size() - 1;
  const std::string name = band.horizons.empty() ? std::string() : band.horizons.back().name;
  s += "set tmargin at screen 0.34\nset bmargin at screen 0.08\n";
  // Undoes what the upper plot set: the fixed depth range and the blank time labels.
  s += "set autoscale y\nset format x '%g'\nset xlabel 'Time (Ma)'\n";
  s += "set ylabel 'Temperature (°C)'\n";
  s += "set key inside top left samplen 2 font ',10' noenhanced\n";
  s += "plot " + quoted(band_temperature_data_name) + " using 1:2:4 with filledcurves fc rgb '" +
       colour(last) + "' fs transparent solid 0.3 noborder title " + quoted(name + ": P10-P90") +
       ", \\\n";
  s += "     '' using 1:3 with lines lw 1.8 lc rgb '" + colour(last) + "' title " +
       quoted(name + ": P50") + "\n";
  s += "unset multiplot\nreset\n";
  return s;
}

PlotOutcome plot_history_band(const BandPicture& picture, const PlotRequest& request) {
  // The data go under the same name constants that the script plots from, so a renamed file stays
  // in step.
  const std::vector<ScratchText> texts{
      {band_depth_data_name, band_depth_data(picture.band)},
      {band_temperature_data_name, band_temperature_data(picture.band)},
      {drawing_script_name, band_script(picture)},
  };
  return draw_texts(texts, frame, request);
}

}  // namespace well::study
