// The ensembles that the request asks for, carried out on a well: the
// samples of --sample (samples.csv, uncertainty.csv, tornado.csv) and the
// chain of --posterior (posterior.csv, posterior-uncertainty.csv), with
// their lines on standard output and their warnings.
#pragma once

#include <filesystem>
#include <ostream>

#include "output/output_set.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_request.h"

namespace well::study {

inline constexpr const char* samples_file_name = "samples.csv";
inline constexpr const char* uncertainty_file_name = "uncertainty.csv";
inline constexpr const char* tornado_file_name = "tornado.csv";
inline constexpr const char* posterior_file_name = "posterior.csv";
inline constexpr const char* posterior_uncertainty_file_name = "posterior-uncertainty.csv";

struct EnsembleContext {
  std::filesystem::path output_dir;
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  bool err_is_terminal = false;
  output::OutputSet* files = nullptr;
};

// Runs --sample or --posterior when the request asks for one (the request
// checked against the well before).
void run_ensembles(const WellFile& file, const ModelOptions& options, RoLaw law,
                   const StudyRequest& request, const EnsembleContext& context);

}  // namespace well::study
