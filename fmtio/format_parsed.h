// The parsed form of a FORMAT text, with the text it came from.
#pragma once

#include <string>

#include "fmtio/fmtio.h"
#include "fmtio/format_syntax.h"

namespace fmtio {

struct Format::Parsed : FormatProgram {
  std::string text;
};

}  // namespace fmtio
