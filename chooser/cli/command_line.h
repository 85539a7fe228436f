// The command line: the words that ask about the program, and the words that
// give it a file of points to read.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/information_request.h"

namespace chooser::cli {

// chooser's name, usage and version, for --help and --version alone
// (text/information_request.h).
text::ProgramInformation program_information();

// What a run does.
enum class RunMode {
  consultation,            // no words: the questions on the screen, as always
  consultation_with_data,  // FILE: the same, with the data's evidence beside each question
  report,                  // --report FILE: the report on standard output, no screen
  grid,                    // FILE with --grid or --plot alone: the grid or the plot, no screen
};

enum class FoldKind { blocks, loo };

struct Options {
  RunMode mode = RunMode::consultation;
  std::string file;             // "-" is standard input (not for the consultation)
  std::optional<bool> reserve;  // --reserve yes|no
  bool json = false;            // --json
  FoldKind folds = FoldKind::blocks;
  std::string grid_method;     // --grid METHOD; empty: none asked
  std::optional<double> cell;  // --cell SIZE
  std::string grid_output;     // -o FILE.asc or FILE.grd
  bool plot = false;           // --plot
  std::string plot_output;     // -o FILE.svg or FILE.png; empty: a window
};

// A command line that cannot be run: the message says why.
struct UsageError {
  std::string message;
};

// Reads the words after the program name (not --help or --version alone).
// The method names are those --grid accepts.
std::variant<Options, UsageError> parse_command_line(
    const std::vector<std::string>& words, std::span<const std::string_view> method_names);

// Writes the usage error and the hint to --help; returns the exit status 2.
int report_usage_error(const UsageError& error, std::ostream& err);

// The lower-case extension of a file name, without its dot ("" for none).
std::string lower_extension(std::string_view name);

}  // namespace chooser::cli
