// One point of a sweep: its whole model (burial, temperatures, TTI and
// Easy%Ro of every horizon) and what it gives to sweep.csv and misfit.csv.
#pragma once

#include <limits>
#include <string>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"

namespace well::study {

// sweep.csv's header: the window times of each horizon after the point,
// with the horizon's present-day Easy%Ro and temperature and the point's
// misfit.
//   parameter,value,horizon,measure,threshold,time_ma,ro_easy_pct,temperature_c,misfit
//   parameter,value,parameter_2,value_2,horizon,...            (two parameters)
std::string sweep_csv_header(const SweepSpec& spec);

// misfit.csv's header: each parameter by its name, then the misfit and its
// parts: NAME[,NAME_2],misfit,misfit_ro,misfit_temperature,misfit_bht.
std::string misfit_csv_header(const SweepSpec& spec);

// The buffers one model reuses from one point to the next.
struct ModelBuffers {
  WellResult result;
  HorizonMaturity maturity;
  WellResult probed;  // the model with probes at the measured %Ro, for the misfit
};

struct PointRows {
  std::string sweep;   // its rows of sweep.csv
  std::string misfit;  // its row of misfit.csv (with_misfit)
  double combined = std::numeric_limits<double>::quiet_NaN();  // its misfit, NaN: none
};

// The model at the point, its rows into `rows` (replacing what they held).
// with_misfit: the well has measurements, whose misfit the rows give; else
// sweep.csv's misfit is empty and there is no row of misfit.csv. The
// window times and present-day values are those of the well's own run at
// the point (its horizons.csv and windows.csv); the misfit is the
// calibration's, from the run with a probe at each measured %Ro. A probe
// adds the time it was laid down to the times of the paths, which moves
// the window times in their last digits: a well with measured %Ro takes a
// second run for its misfit, one without takes none.
void point_rows(const WellFile& file, const ModelOptions& options, RoLaw law, const SweepSpec& spec,
                const SweepPoint& point, bool with_misfit, ModelBuffers& buffers, PointRows& rows);

}  // namespace well::study
