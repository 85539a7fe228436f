// A scratch directory and an I/O state over string streams, for the tests of
// the maturation step and the phase monitor.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fmtio/fmtio.h"

namespace burial::testing {

class MaturationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "maturation-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    io_ = std::make_unique<fmtio::Io>(keyboard_, screen_, std::vector<std::string>{}, directory_);
  }

  void TearDown() override {
    io_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  fmtio::Io& io() { return *io_; }

  // The bytes of a file the run left in the scratch directory.
  std::string file(const std::string& name) const {
    std::ifstream in(directory_ / name, std::ios::binary);
    EXPECT_TRUE(in) << name << " is missing";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string screen() const { return screen_.str(); }

 private:
  std::filesystem::path directory_;
  std::istringstream keyboard_;
  std::ostringstream screen_;
  std::unique_ptr<fmtio::Io> io_;
};

// One record of a file unit: the text and its line end.
inline std::string line(const std::string& text) {
  return text + "\r\n";
}

inline const std::string separator = " " + std::string(72, '*');

}  // namespace burial::testing
