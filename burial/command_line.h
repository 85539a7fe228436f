// The two words that ask about the program instead of running it: what
// burial answers to --help and --version (text/information_request.h).
#pragma once

#include "text/information_request.h"

namespace burial {

// burial's name, usage and version.
text::ProgramInformation program_information();

}  // namespace burial
