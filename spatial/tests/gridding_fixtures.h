// Helpers of the gridding tests: programs run in a scratch directory (the
// data generator, R, gdalinfo), point files and CSV tables read back.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "spatial/points.h"
#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace spatial::testing {

inline bool installed(const std::filesystem::path& program) {
  return ::access(program.c_str(), X_OK) == 0;
}

// Runs the program in the directory, its output into out.txt and err.txt
// there; its exit status (or 128 + signal).
inline int run(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& work,
               std::chrono::seconds limit = std::chrono::seconds(120)) {
  ChildOptions options;
  options.program = program;
  options.args = args;
  options.work = work;
  options.redirects = {Redirect::to_file(0, "/dev/null", O_RDONLY),
                       Redirect::to_file(1, work / "out.txt", O_WRONLY | O_CREAT | O_TRUNC),
                       Redirect::to_file(2, work / "err.txt", O_WRONLY | O_CREAT | O_TRUNC)};
  ChildProcess child(options);
  return child.wait_for(limit).status;
}

// x y z lines after one header line.
inline spatial::Points read_xyz(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  spatial::Points points;
  double x = 0, y = 0, z = 0;
  while (in >> x >> y >> z) points.push_back({x, y, z});
  return points;
}

// A CSV table with a header line, its columns by name (quotes dropped;
// non-numeric cells read as NaN).
inline std::map<std::string, std::vector<double>> read_csv(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  auto cells = [](const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    std::string cell;
    while (std::getline(s, cell, ',')) {
      std::erase(cell, '"');
      out.push_back(cell);
    }
    return out;
  };
  std::map<std::string, std::vector<double>> table;
  if (!std::getline(in, line)) return table;
  const auto names = cells(line);
  while (std::getline(in, line)) {
    const auto row = cells(line);
    for (std::size_t c = 0; c < names.size() && c < row.size(); ++c) {
      char* end = nullptr;
      const double v = std::strtod(row[c].c_str(), &end);
      table[names[c]].push_back(end != row[c].c_str() ? v : std::nan(""));
    }
  }
  return table;
}

constexpr const char* python = "/usr/bin/python3";

// The synthetic sets of the data generator in dir; false (with the reason
// in why) when numpy is missing or the generator fails.
inline bool make_synthetic(const std::filesystem::path& dir, std::string& why,
                           const std::vector<std::string>& extra = {}) {
  if (!installed(python)) {
    why = "no /usr/bin/python3";
    return false;
  }
  if (run(python, {"-c", "import numpy"}, dir) != 0) {
    why = "numpy is missing (Debian: python3-numpy)";
    return false;
  }
  std::vector<std::string> args{SYNTHETIC_SCRIPT, (dir / "sets").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  if (run(python, args, dir) != 0) {
    why = "the data generator failed";
    return false;
  }
  return true;
}

}  // namespace spatial::testing
