// The study that the options of burial-well ask for (study_request.h),
// carried out on a well after its model and its horizons.csv and
// windows.csv: the fit, the sweep and the diagram.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "output/output_set.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_pictures.h"
#include "well/study/study_request.h"

namespace well::study {

inline constexpr const char* fit_file_name = "fit.csv";
inline constexpr const char* sweep_file_name = "sweep.csv";
inline constexpr const char* misfit_file_name = "misfit.csv";

// The misfit map is drawn for a whole sweep of at most this many points
// (its misfits are kept for it, and gnuplot contours them).
inline constexpr std::size_t max_map_points = 1'000'000;

// Before the names of the fitted model's files: fit-horizons.csv, ...
inline constexpr const char* fitted_prefix = "fit-";

// Where the study writes and what it says.
struct StudyContext {
  std::filesystem::path output_dir = ".";
  std::ostream* out = nullptr;   // the best fit
  std::ostream* err = nullptr;   // warnings and the progress line
  bool err_is_terminal = false;  // the progress line rewritten in place
  std::string gnuplot = "gnuplot";
  // The run's set of output files, which the study's files join, and where
  // the pictures are listed, to be named once the set is in place. Without
  // a set the study's files are a set of their own, put in place at its
  // end, and the pictures are named on out.
  output::OutputSet* files = nullptr;
  std::vector<DrawnPicture>* drawn = nullptr;
  // Called after the fit's report with the model's options at the best
  // values: the command writes the fitted model's files and summary, in
  // layouts of its own (fit-horizons.csv, fit-windows.csv).
  std::function<void(const ModelOptions& fitted)> fitted = {};
};

// Runs the fit, the sweep, the ensembles and the pictures that the request
// asks for, in that order, writing fit.csv, sweep.csv (and misfit.csv for
// a well with measurements), the ensembles' files and the pictures into
// the output directory: with --plot the ensembles' (ensemble_command.h),
// the diagram, after a fit the diagram of the fitted model too
// (fit-burial-history.svg, ...), and after a whole sweep of a well with
// measurements the misfit map. The best point of the sweep is told on out.
// Returns the exit status: 0, or 1 when a picture cannot be drawn (the
// message on err). Throws output::OutputError when a file cannot be
// written.
int run_study(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, const StudyContext& context);

}  // namespace well::study
