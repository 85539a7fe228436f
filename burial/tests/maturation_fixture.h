// A scratch directory and an I/O state over string streams, for the tests of
// the maturation step and the phase monitor.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"

namespace burial::testing {

class MaturationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    io_ = std::make_unique<fmtio::Io>(keyboard_, screen_, std::vector<std::string>{},
                                      directory_.path());
  }

  void TearDown() override { io_.reset(); }

  fmtio::Io& io() { return *io_; }

  // The bytes of a file the run left in the scratch directory.
  std::string file(const std::string& name) const {
    std::optional<std::string> text = read_whole_file(directory_.path() / name);
    EXPECT_TRUE(text) << name << " is missing";
    return text.value_or("");
  }

  std::string screen() const { return screen_.str(); }

 private:
  ScratchDir directory_{"maturation-test"};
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
