// The seeded synthetic point sets of tests/data/make_synthetic.py, written once
// into a scratch directory by Debian's python3 with numpy.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "spatial/read_points.h"

namespace spatial::testing {

// The directory holding NAME.xyz for every set, made on the first call; or
// the reason it cannot be made (python3 or numpy missing), for GTEST_SKIP.
struct SyntheticSets {
  std::filesystem::path directory;
  std::string missing;  // empty when the sets are there
};
const SyntheticSets& synthetic_sets();

// The points of one set (read with read_points); nullopt when the sets are missing.
std::optional<PointFile> synthetic_set(const std::string& name);

// Runs a program with the arguments in a directory, standard output to a
// file there; true when it exits with status 0.
bool run_program(const std::filesystem::path& program, const std::filesystem::path& work,
                 const std::vector<std::string>& args, const std::string& output_file);
// The same with /usr/bin/python3.
bool run_python(const std::filesystem::path& work, const std::vector<std::string>& args,
                const std::string& output_file);

// Whether /usr/bin/python3 can import numpy ("" when it can, else why not).
std::string numpy_missing();

}  // namespace spatial::testing
