#include "well/cli/well_input.h"

#include <variant>

#include "text/terminal_text.h"
#include "well/cli/input_error.h"
#include "well/cli/read_text_file.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"
#include "well/model/well_warnings.h"
#include "well/study/progress.h"
#include "well/study/study_command.h"
#include "well/study/sweep.h"

namespace well {

namespace {

struct ReadWell {
  WellFile file;
  ModelOptions options;
};

// The names the well gives (its title, its units and so its horizons) as
// every output shows them: a control character or a byte that is no UTF-8
// written as \xNN, as in the messages, on the terminal and in the CSV
// files alike.
void make_names_printable(WellFile& file) {
  file.title = text::terminal_text(file.title);
  for (Unit& unit : file.units) unit.name = text::terminal_text(unit.name);
}

void refuse_if(const std::optional<study::StudyError>& error) {
  if (error) throw InputError(error->status, error->message);
}

ReadWell read_well(const CommandLine& line) {
  const std::string name = line.well_file->string();
  auto parsed = parse_well_file(read_text_file(*line.well_file));
  if (const auto* error = std::get_if<WellFileError>(&parsed))
    data_error(name + ": " + describe(*error));
  ReadWell well{std::get<WellFile>(std::move(parsed)), {}};
  make_names_printable(well.file);
  well.options.compaction = line.compaction == "none" ? Compaction::none : Compaction::porosity;
  if (const auto error = check_options(well.file, well.options))
    data_error(name + ": " + describe(*error));
  refuse_if(study::check_request(line.study, well.file));
  return well;
}

}  // namespace

std::vector<Horizon> read_well_input(const CommandLine& line, std::ostream& warnings) {
  const ReadWell well = read_well(line);
  if (line.study.sweep)
    refuse_if(study::check_sweep_values(*line.study.sweep, well.file, well.options));
  for (const WellFileError& warning : well_file_warnings(well.file)) {
    warnings << "burial-well: warning: "
             << text::terminal_text(line.well_file->string() + ": " + describe(warning)) << '\n';
  }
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
  try {
    return study::run_study(well.file, well.options, law, with_dir, context);
  } catch (const study::StudyFailure& failure) {
    throw InputError(failure.error().status, failure.error().message);
  }
}

}  // namespace well
