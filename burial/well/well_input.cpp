#include "well_input.h"

#include <variant>

#include "input_error.h"
#include "model/well_file.h"
#include "model/well_model.h"
#include "progress.h"
#include "read_text_file.h"
#include "study_command.h"

namespace burial::well {

namespace {

struct ReadWell {
  WellFile file;
  ModelOptions options;
};

ReadWell read_well(const CommandLine& line) {
  const std::string name = line.well_file->string();
  auto parsed = parse_well_file(read_text_file(*line.well_file));
  if (const auto* error = std::get_if<WellFileError>(&parsed))
    data_error(name + ": " + describe(*error));
  ReadWell well{std::get<WellFile>(std::move(parsed)), {}};
  well.options.compaction = line.compaction == "none" ? Compaction::none : Compaction::porosity;
  if (const auto error = check_options(well.file, well.options))
    data_error(name + ": " + describe(*error));
  if (const auto error = study::check_request(line.study, well.file))
    throw InputError(error->status, error->message);
  return well;
}

}  // namespace

std::vector<Horizon> read_well_input(const CommandLine& line, std::ostream& /*warnings*/) {
  const ReadWell well = read_well(line);
  WellResult model = model_well(well.file, well.options);
  std::vector<Horizon> horizons;
  horizons.reserve(model.horizons.size());
  // Each path moved, not copied, and the model's depths let go as they are
  // taken: a well of thousands of units has millions of points.
  for (HorizonPath& path : model.horizons) {
    Horizon horizon{path.name, std::move(path.path), {}, Precision::double_precision};
    horizon.depth_km.assign(path.depth_km.begin(), path.depth_km.end());
    decltype(path.depth_km)().swap(path.depth_km);
    horizons.push_back(std::move(horizon));
  }
  return horizons;
}

int study_well(const CommandLine& line, RoLaw law, std::ostream& out, std::ostream& err,
               output::OutputSet& files, std::vector<std::filesystem::path>& drawn) {
  const study::StudyRequest& request = line.study;
  if (!line.well_file || (!request.fit && !request.sweep && !request.plot)) return 0;
  const ReadWell well = read_well(line);
  study::StudyRequest with_dir = request;
  with_dir.output_dir_given = line.output_dir_given;
  const study::StudyContext context{line.output_dir, &out,   &err,  study::stderr_is_terminal(),
                                    "gnuplot",       &files, &drawn};
  return study::run_study(well.file, well.options, law, with_dir, context);
}

}  // namespace burial::well
