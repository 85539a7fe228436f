/*
 * Picks the single input of a run by walking a table of kinds, each with a test of the command
 * line and a reader. Nothing is read until the whole table has been tested, so a usage error for
 * none or two inputs comes before any file is opened. The readers dereference options that only
 * the matching test has shown to be set.
 */
#include "well/cli/inputs.h"

#include <array>
#include <string>
#include <utility>

#include "well/cli/history_input.h"
#include "well/cli/input_error.h"
#include "well/cli/path_input.h"

namespace well {

namespace {

Input read_path(const CommandLine& line, std::ostream& /*warnings*/) {
  return {{read_path_input(*line.path_file)}, std::nullopt};
}

Input read_history(const CommandLine& line, std::ostream& warnings) {
  // Refused here so that a missing option is a usage error before the file is touched.
  if (line.regimes.empty()) usage_error("--history needs at least one --regime S,G");
  const HistoryRequest request{.file = *line.history_file,
                               .regimes = line.regimes,
                               .feet = line.feet,
                               .shale = line.shale,
                               .exposed = line.exposed};
  return {{read_history_input(request, warnings)}, std::nullopt};
}

Input read_well(const CommandLine& line, std::ostream& warnings) {
  WellInput well = read_well_input(line, warnings);
  // The horizons must be taken before the well is moved into the result below.
  std::vector<Horizon> horizons = well_horizons(well);
  return {std::move(horizons), std::move(well)};
}

constexpr auto kinds = std::to_array<InputKind>({
    {"--path FILE", [](const CommandLine& line) { return line.path_file.has_value(); }, read_path},
    {"--history FILE", [](const CommandLine& line) { return line.history_file.has_value(); },
     read_history},
    {"WELL", [](const CommandLine& line) { return line.well_file.has_value(); }, read_well},
});

// Joins the options in table order: "--path FILE, --history FILE or WELL".
std::string kind_list() {
  std::string list;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) list += i + 1 == kinds.size() ? " or " : ", ";
    list += kinds[i].option;
  }
  return list;
}

}  // namespace

std::span<const InputKind> input_kinds() {
  return kinds;
}

Input read_input(const CommandLine& line, std::ostream& warnings) {
  const InputKind* chosen = nullptr;
  for (const InputKind& kind : kinds) {
    if (!kind.given(line)) continue;
    if (chosen != nullptr) usage_error("give one input only: " + kind_list());
    chosen = &kind;
  }
  if (chosen == nullptr) usage_error("no input: give " + kind_list());
  return chosen->read(line, warnings);
}

}  // namespace well
