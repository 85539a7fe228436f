// What the study options of burial-well ask for (--fit, --sweep, --shard,
// --threads, --plot, --ro), checked, and carried out on a well after its
// model and its horizons.csv and windows.csv.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "output/output_set.h"
#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/study/study_options.h"

namespace well::study {

inline constexpr const char* fit_file_name = "fit.csv";
inline constexpr const char* sweep_file_name = "sweep.csv";

struct StudyRequest {
  std::optional<StudyParameter> fit;
  std::optional<SweepSpec> sweep;
  std::optional<Shard> shard;
  unsigned threads = 0;  // 0: every core
  bool plot = false;
  bool output_dir_given = false;           // -o DIR: the diagram goes to files there
  Measure shading = Measure::ro_easy_pct;  // --ro easy|tti: how the windows are shaded
  bool shading_given = false;
};

// Each option's value read into the request; a StudyError (status 2) when
// it is wrong.
std::optional<StudyError> set_fit(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_sweep(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_shard(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_threads(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_shading(StudyRequest& request, std::string_view value);

// Options that need another: --shard and --threads need --sweep, --ro
// needs --plot (status 2).
std::optional<StudyError> check_request(const StudyRequest& request);
// What the well must hold for the request: the erosion named, measured
// data to fit against (status 1).
std::optional<StudyError> check_request(const StudyRequest& request, const WellFile& file);

// Where the study writes and what it says.
struct StudyContext {
  std::filesystem::path output_dir = ".";
  std::ostream* out = nullptr;   // the best fit
  std::ostream* err = nullptr;   // warnings and the progress line
  bool err_is_terminal = false;  // the progress line rewritten in place
  std::string gnuplot = "gnuplot";
  // The run's set of output files, which the study's files join, and where
  // the diagram's pictures are listed, to be named once the set is in
  // place. Without a set the study's files are a set of their own, put in
  // place at its end, and the pictures are named on out.
  output::OutputSet* files = nullptr;
  std::vector<std::filesystem::path>* drawn = nullptr;
};

// Runs the fit, the sweep and the diagram that the request asks for, in
// that order, writing fit.csv, sweep.csv and the diagram's pictures into
// the output directory. Returns the exit status: 0, or 1 when the diagram
// cannot be drawn (the message on err). Throws output::OutputError when a
// file cannot be written.
int run_study(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, const StudyContext& context);

}  // namespace well::study
