// A time-temperature path as an input of burial-well (--path FILE): a CSV
// file, the header line time_ma,temperature_c, then one point per line,
// oldest first; lines starting with # are comments, empty lines are
// skipped.
#pragma once

#include <filesystem>
#include <string_view>

#include "well/cli/horizon.h"

namespace well {

// The path as one horizon named "path", no depths. Throws InputError (data)
// naming the file, the line and the field.
Horizon read_path_input(const std::filesystem::path& file);

// The same from the text of a file; file names it in the messages.
Horizon parse_path_csv(std::string_view text, const std::string& file);

}  // namespace well
