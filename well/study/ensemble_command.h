// The ensembles that the request asks for, carried out on a well: the
// samples of --sample (samples.csv, uncertainty.csv, tornado.csv) and the
// chain of --posterior (posterior.csv, posterior-uncertainty.csv), with
// their lines on standard output and their warnings; with --plot their
// pictures: the tornado chart of the samples (tornado_chart.h), the
// posterior's marginals and pairs (posterior_pairs.h) and its band of
// histories (band_picture.h).
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <vector>

#include "output/output_set.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_pictures.h"
#include "well/study/study_request.h"

namespace well::study {

inline constexpr const char* samples_file_name = "samples.csv";
inline constexpr const char* uncertainty_file_name = "uncertainty.csv";
inline constexpr const char* tornado_file_name = "tornado.csv";
inline constexpr const char* posterior_file_name = "posterior.csv";
inline constexpr const char* posterior_uncertainty_file_name = "posterior-uncertainty.csv";

// The band of histories is made of this many models, spread evenly over
// the kept states of the chain.
inline constexpr std::size_t band_models = 200;

struct EnsembleContext {
  std::filesystem::path output_dir;
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  bool err_is_terminal = false;
  output::OutputSet* files = nullptr;
  // The pictures, when they are to be drawn (--plot), and where the files
  // drawn are listed.
  PlotRequest* plot = nullptr;
  std::vector<DrawnPicture>* drawn = nullptr;
};

// Runs --sample or --posterior when the request asks for one (the request
// checked against the well before), and draws its pictures when the
// context has a plot: the tornado chart of a whole --sample (not of a
// shard's part), the pairs and the band of a --posterior. Returns 0, or 1
// when a picture cannot be drawn (the message on err).
int run_ensembles(const WellFile& file, const ModelOptions& options, RoLaw law,
                  const StudyRequest& request, const EnsembleContext& context);

}  // namespace well::study
