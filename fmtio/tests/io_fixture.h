// A console of string streams and a scratch directory for the layer's tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"

namespace fmtio::testing {

class IoTest : public ::testing::Test {
 protected:
  // A fresh Io reading `typed` from the keyboard.
  Io& make_io(const std::string& typed = "", const std::vector<std::string>& words = {}) {
    keyboard_.str(typed);
    keyboard_.clear();
    screen_.str("");
    io_ = std::make_unique<Io>(keyboard_, screen_, words, dir_);
    return *io_;
  }

  std::string screen() const { return screen_.str(); }

  std::string read_file(const std::string& name) const { return scratch_.read(name); }
  void write_file(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // Runs f, which must end the program; returns the exit status.
  template <class F>
  int exit_status(F&& f) {
    try {
      f();
    } catch (const ProgramExit& e) {
      return e.status;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
  }

  ScratchDir scratch_{"fmtio-test"};
  std::filesystem::path dir_ = scratch_.path();
  std::istringstream keyboard_;
  std::ostringstream screen_;
  std::unique_ptr<Io> io_;
};

}  // namespace fmtio::testing
