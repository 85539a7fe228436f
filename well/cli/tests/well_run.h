// Runs the built burial-well in a fresh scratch directory with the given
// files placed in it, and reads back what it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testing/scratch_dir.h"

using Files = std::vector<std::pair<std::string, std::string>>;

struct WellRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
  // Every file of the directory after the run (subdirectories walked), by
  // its path relative to the directory, the files placed there included;
  // each subdirectory too, as "name/" with no content.
  std::map<std::string, std::string> files;
};

// Runs burial-well with args in dir (which must exist).
WellRun run_well_in(const std::filesystem::path& dir, const std::vector<std::string>& args);

// Places the files in a new scratch directory and runs there.
WellRun run_well(const std::vector<std::string>& args, const Files& files = {});

// The lines of a text, each without its line end (LF or CR LF).
std::vector<std::string> lines_of(const std::string& text);

// Writes content to path, byte for byte.
void write_file(const std::filesystem::path& path, const std::string& content);
