#include "burial/command_line.h"

#include <string_view>

namespace burial {
namespace {

constexpr std::string_view usage_text =
    "Usage: burial [NAME...]\n"
    "Reconstructs the burial history of one stratal horizon and its thermal\n"
    "maturity (TTI) in a dialogue on the terminal. The stratigraphic history is\n"
    "typed in or read from a file; BURIAL.DAT, MATURE.DAT and MONI.DAT are\n"
    "written in the current directory and replace any earlier ones.\n"
    "\n"
    "Each NAME answers, in turn, a question for a file name that is left blank.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See burial(1); burial-plot draws the three files.\n";

}  // namespace

text::ProgramInformation program_information() {
  return {"burial", usage_text, BASIN_VERSION};
}

}  // namespace burial
