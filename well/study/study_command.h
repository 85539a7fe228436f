// The study that the options of burial-well ask for (study_request.h),
// carried out on a well after its model and its horizons.csv and
// windows.csv: the fit, the sweep and the diagram.
#pragma once

#include <filesystem>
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
};

// Runs the fit, the sweep, the ensembles and the diagram that the request
// asks for, in that order, writing fit.csv, sweep.csv, the ensembles' files
// and the pictures into the output directory: with --plot the ensembles'
// (ensemble_command.h), then the diagram. Returns the exit status: 0, or 1
// when a picture cannot be drawn (the message on err). Throws
// output::OutputError when a file cannot be written.
int run_study(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, const StudyContext& context);

}  // namespace well::study
