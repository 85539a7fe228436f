// The two words that ask a program about itself instead of running it:
// --help, answered with the program's usage, and --version, answered with
// its name and version. The same answer, exit status and message for every
// program.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace text {

// What a program says of itself.
struct ProgramInformation {
  std::string_view name;     // as its messages begin: "burial"
  std::string_view usage;    // the --help text, its line ends and all
  std::string_view version;  // the release: "1.0.0"
};

enum class InformationRequest { help, version };

// The request of a command line that is `--help` or `--version` alone;
// nothing for any other, whose words keep their meaning for the program.
std::optional<InformationRequest> information_request(std::span<const std::string> words);

// Writes the usage, or the line "NAME (basin-tools) VERSION", to out and
// gives the exit status: 0, or 1 when out does not take it (a closed or
// full standard output), which is said on err ("NAME: cannot write the
// usage", or "the version").
int answer_information_request(InformationRequest request, const ProgramInformation& program,
                               std::ostream& out, std::ostream& err);

}  // namespace text
