// What the command line asks of the files of a run of burial: the
// directory they stand in (--burial-run DIR) and how to draw them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace well {

struct BurialRunRequest {
  std::optional<std::filesystem::path> dir;  // --burial-run DIR
  bool svg = false;                          // --svg
  bool png = false;                          // --png
  bool screen = false;                       // --screen
  bool force = false;                        // --force
  std::string program_name;                  // --program-name NAME; empty: burial-well
};

}  // namespace well
