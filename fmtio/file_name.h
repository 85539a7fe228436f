// DOS file names: an optional drive letter and colon, a name of 1 to 8
// characters and an optional extension of up to 3 after a point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fmtio/error_codes.h"

namespace fmtio {

struct DosName {
  std::string shown;     // upper case, drive included: the name in reports
  std::string file;      // without the drive, as typed
  std::string upper;     // without the drive, upper case: the name of new files
  bool console = false;  // CON or USER
  std::optional<ErrorCode> error;
};

// Checks a name whose trailing blanks are already dropped.
DosName check_dos_name(std::string_view name);

}  // namespace fmtio
