// The misfit over a whole sweep, drawn: for two parameters a map of the
// misfit's rise above its least on the grid, with the best point and the
// contours of the 68 % and 95 % joint confidence regions; for one the
// curve, with the rises of those regions as horizontal lines. Drawn by
// gnuplot as the burial-history diagram is (diagram_pictures.h): in a
// window, or to misfit-map.svg and misfit-map.png.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "well/model/well_file.h"
#include "well/study/diagram_pictures.h"
#include "well/study/study_options.h"

namespace well::study {

inline constexpr const char* misfit_map_base_name = "misfit-map";

struct MisfitMapAxis {
  std::string name;            // as the options write it: gradient, erosion:1
  std::string label;           // in words, with its unit: "thickness of erosion 1 (m)"
  std::vector<double> values;  // in order
};

// A region's bound: the rise of the misfit above its least (the misfit is
// the negative log-likelihood).
struct RegionLevel {
  std::string name;  // "68 %"
  double rise;
};

struct MisfitMap {
  std::string title;
  // The parameters with more than one value: two draw a map, one (or none:
  // a sweep of one point) a curve. A parameter of one value is named in
  // `fixed` instead ("erosion:1 300 m").
  std::vector<MisfitMapAxis> axes;
  std::string fixed;
  // At each point of the grid of the axes, the last axis's value running
  // fastest; NaN where the model gave no misfit that is a number.
  std::vector<double> misfits;
  std::size_t best = 0;  // the point of the least misfit, the first to have it
  double least = 0;
  std::string best_text;            // its values in words: "gradient 1.1, erosion:1 1200 m"
  std::vector<RegionLevel> levels;  // 68 % and 95 %, for as many parameters as axes
};

// The map of a whole sweep's misfits, one per point in grid order
// (sweep_point); nothing when no misfit is a number.
std::optional<MisfitMap> misfit_map(const WellFile& file, const SweepSpec& spec,
                                    const std::vector<double>& misfits);

// gnuplot's data (misfit.dat: for a map a block of lines "x y rise
// colour" per value of the first parameter, the colour log10(1 + rise);
// for a curve lines "x rise") and commands (draw.gp), as the pictures
// draw them.
inline constexpr const char* misfit_map_data_name = "misfit.dat";
std::string misfit_map_data(const MisfitMap& map);
std::string misfit_map_script(const MisfitMap& map);

PlotOutcome plot_misfit_map(const MisfitMap& map, const PlotRequest& request);

}  // namespace well::study
