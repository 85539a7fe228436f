// The band of histories of a --posterior run drawn: every horizon's depth
// through time, its P10-P90 band shaded and its P50 a line (depth down,
// time running to the present on the right, as the burial-history diagram
// has them), and below it the temperature of the deepest horizon with its
// band. Drawn by gnuplot as the burial-history diagram is
// (diagram_pictures.h): in a window, or to posterior-band.svg and
// posterior-band.png.
#pragma once

#include <cstddef>
#include <string>

#include "well/study/diagram_pictures.h"
#include "well/study/history_band.h"

namespace well::study {

inline constexpr const char* posterior_band_base_name = "posterior-band";

// A horizon's band is drawn where at least this share of the models have
// the horizon (their P50 is then that of most of the models, not of a few
// that erode deeper into its unit).
inline constexpr double least_band_share = 0.5;

struct BandPicture {
  std::string title;
  std::string subtitle;
  HistoryBand band;
};

// The picture of a band of the posterior, its models an even thinning of
// `kept` draws, under the well's title.
BandPicture posterior_band_picture(HistoryBand band, const std::string& well_title,
                                   std::size_t kept);

// gnuplot's data: band-depth.dat a block per horizon (two blank lines
// between blocks, in the band's order), band-temperature.dat the deepest
// horizon's; each a line "time p10 p50 p90" per time where at least
// least_band_share of the models have the horizon. And the commands
// (draw.gp).
inline constexpr const char* band_depth_data_name = "band-depth.dat";
inline constexpr const char* band_temperature_data_name = "band-temperature.dat";
std::string band_depth_data(const HistoryBand& band);
std::string band_temperature_data(const HistoryBand& band);
std::string band_script(const BandPicture& picture);

PlotOutcome plot_history_band(const BandPicture& picture, const PlotRequest& request);

}  // namespace well::study
