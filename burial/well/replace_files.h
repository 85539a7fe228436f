// Output files replaced whole or not at all: each is written to a temporary
// name in its directory and renamed over the old one only when every file
// of the set is written.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace burial::well {

struct OutputFile {
  std::string_view name;  // in the directory
  std::string content;
};

// Makes the directory (and its parents) when it is missing. Throws
// InputError (data) naming the file or directory that cannot be written or
// replaced; the temporary files are then removed, the old files are as
// they were (a rename that fails after others undoes them), and the
// directories made for the run are removed again.
void replace_files(const std::filesystem::path& directory, std::span<const OutputFile> files);

}  // namespace burial::well
