// Runs a reference script of the tests' data folder with Debian's python3
// and numpy: the cases on its standard input, one number a line back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace well::testing {

// Nothing when python3 or numpy is missing (the reason in *why).
inline std::optional<std::vector<double>> run_reference(const std::string& script,
                                                        const std::string& input,
                                                        std::string* why) {
  const char* python = "/usr/bin/python3";
  if (!std::filesystem::exists(python)) {
    *why = "/usr/bin/python3 is missing (Debian: python3-numpy)";
    return std::nullopt;
  }
  if (std::system("/usr/bin/python3 -c 'import numpy' 2>/dev/null") != 0) {
    *why = "numpy is missing for /usr/bin/python3 (Debian: python3-numpy)";
    return std::nullopt;
  }
  // Named by the process too: CTest runs test cases side by side, each in a
  // process of its own, whose addresses coincide where they are not
  // randomised.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("well-model-reference-" + std::to_string(::getpid()) + "-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(&input)));
  std::filesystem::create_directories(dir);
  const auto cases = dir / "cases.txt";
  std::ofstream(cases) << input;
  const std::string command =
      std::string(python) + " " + WELL_MODEL_DATA + "/" + script + " < " + cases.string();
  std::vector<double> out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    double value = 0;
    while (std::fscanf(pipe, "%lf", &value) == 1) out.push_back(value);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
  }
  std::filesystem::remove_all(dir);
  return out;
}

}  // namespace well::testing
