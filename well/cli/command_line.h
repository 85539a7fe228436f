// The command line of burial-well: its options in one table (name, value,
// help text, what it sets), read into one struct, and the usage built from
// the same table.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "well/cli/burial_run_request.h"
#include "well/study/study_request.h"

namespace well {

struct CommandLine {
  // Inputs: exactly one is given.
  std::optional<std::filesystem::path> path_file;     // --path
  std::optional<std::filesystem::path> history_file;  // --history
  // The answers burial would get at its keyboard for a history file.
  std::vector<std::string> regimes;  // --regime S,G, as written, in order
  bool feet = false;                 // thicknesses in feet
  bool shale = false;                // a shale value on every interval
  bool exposed = false;              // at the surface today
  // A whole well (burial-well WELL) and what to study on it.
  std::optional<std::filesystem::path> well_file;
  std::string compaction;  // --compaction porosity|none; empty: porosity
  study::StudyRequest study;
  // The files of a run of burial, drawn (--burial-run DIR --plot).
  BurialRunRequest burial_run;
  // Outputs.
  std::filesystem::path output_dir = ".";  // -o DIR: also study.output_dir_given
  std::string ro_law;                      // empty: the first law of ro_laws()
  bool help = false;
  bool version = false;
};

struct OptionSpec {
  std::string_view name;        // "--path"
  std::string_view alias;       // "-o", or empty
  std::string_view value_name;  // "FILE"; empty for an option without a value
  std::string_view help;        // one line of the usage
  void (*apply)(CommandLine& line, std::string_view value);
};

std::span<const OptionSpec> option_table();

// Reads the words after the program name: `--name VALUE`, `--name=VALUE`,
// flags, the aliases. Throws InputError (usage) on an unknown option, a
// missing value, a word that is no option, an option given where it has no
// meaning (--feet without --history, ...).
CommandLine parse_command_line(std::span<const std::string> words);

// The usage, ending with the option table.
std::string usage_text();

}  // namespace well
