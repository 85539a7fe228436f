/*
 * Recognises a command line that only asks for help or the version, and prints the answer to the
 * request found.
 */
#include "text/information_request.h"

namespace text {

namespace {

// The package the programs are released in, named in every --version.
constexpr std::string_view package_name = "basin-tools";

}  // namespace

std::optional<InformationRequest> information_request(std::span<const std::string> words) {
  if (words.size() != 1) return std::nullopt;
  if (words[0] == "--help") return InformationRequest::help;
  if (words[0] == "--version") return InformationRequest::version;
  return std::nullopt;
}

int answer_information_request(InformationRequest request, const ProgramInformation& program,
                               std::ostream& out, std::ostream& err) {
  const bool help = request == InformationRequest::help;
  if (help)
    out << program.usage;
  else
    out << program.name << " (" << package_name << ") " << program.version << '\n';
  // Buffered output may fail only when it is written out, so the flush comes before the stream's
  // state decides the exit status.
  out.flush();
  if (out) return 0;
  err << program.name << ": cannot write the " << (help ? "usage" : "version") << '\n';
  return 1;
}

}  // namespace text
