// The band of burial and temperature histories of an ensemble of models:
// the model run for each of some states of the parameters, and at every
// time of one grid, from the oldest age to today, the P10, P50 and P90 of
// each horizon's depth and temperature over the states (type 7, as
// inference/percentiles.h gives them). Numbers only: band_picture.h draws
// them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_parameter.h"

namespace well::study {

// The percentiles of one quantity at each time of the grid; NaN where no
// state has it (before the horizon was laid down, or where every state's
// erosion removes it).
struct BandSeries {
  std::vector<double> p10, p50, p90;
};

struct HorizonBand {
  std::string name;
  BandSeries depth_km;
  BandSeries temperature_c;
  // At each time, the share of the models that have the horizon then: the
  // top of a unit that an erosion cuts into is older rock in a model that
  // erodes more, laid down earlier.
  std::vector<double> share;
};

struct HistoryBand {
  std::vector<double> times_ma;       // oldest first, today (0) last
  std::vector<HorizonBand> horizons;  // as output_layout's: youngest top first, the deepest last
  std::size_t states = 0;
};

// The band of the models of `file` with `options` and the parameters at
// each state of `states` (row after row, parameters.size() a row). The
// grid is the times of the paths of the model with `options` (every event
// boundary and the steps between them); each model's paths are taken
// there linearly in time, and a horizon a model does not have (an erosion
// removes its unit) counts as missing in that model throughout.
HistoryBand history_band(const WellFile& file, const ModelOptions& options,
                         std::span<const StudyParameter> parameters,
                         std::span<const double> states);

}  // namespace well::study
