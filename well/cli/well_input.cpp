#include "well/cli/well_input.h"

#include <string>
#include <utility>
#include <variant>

#include "text/terminal_text.h"
#include "well/cli/input_error.h"
#include "well/cli/read_text_file.h"
#include "well/cli/study_refusal.h"
#include "well/model/well_warnings.h"
#include "well/study/study_request.h"
#include "well/study/sweep_check.h"

namespace well {

namespace {

// The names the well gives (its title, its units and so its horizons) as
// every output shows them: a control character or a byte that is no UTF-8
// written as \xNN, as in the messages, on the terminal and in the CSV
// files alike.
void make_names_printable(WellFile& file) {
  file.title = text::terminal_text(file.title);
  for (Unit& unit : file.units) unit.name = text::terminal_text(unit.name);
}

}  // namespace

WellInput read_well_input(const CommandLine& line, std::ostream& warnings) {
  const std::string name = line.well_file->string();
  auto parsed = parse_well_file(read_text_file(*line.well_file));
  if (const auto* error = std::get_if<WellFileError>(&parsed))
    data_error(name + ": " + describe(*error));
  WellInput well{std::get<WellFile>(std::move(parsed)), {}};
  make_names_printable(well.file);
  well.options.compaction = line.compaction == "none" ? Compaction::none : Compaction::porosity;
  if (const auto error = check_options(well.file, well.options))
    data_error(name + ": " + describe(*error));
  refuse_if(study::check_request(line.study, well.file));
  if (line.study.sweep)
    refuse_if(study::check_sweep_values(*line.study.sweep, well.file, well.options));
  for (const WellFileError& warning : well_file_warnings(well.file))
    warnings << "burial-well: warning: " << text::terminal_text(name + ": " + describe(warning))
             << '\n';
  return well;
}

std::vector<Horizon> well_horizons(const WellInput& well) {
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

}  // namespace well
