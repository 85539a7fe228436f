// The name of a file whose name was left blank: the next command-line word,
// else asked at the keyboard.
#pragma once

#include <string>

#include "fmtio/fmtio.h"

namespace fmtio {

std::string blank_name_dialogue(Io& io, int unit);

}  // namespace fmtio
