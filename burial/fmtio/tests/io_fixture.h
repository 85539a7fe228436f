// A console of string streams and a scratch directory for the layer's tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fmtio/fmtio.h"

namespace fmtio::testing {

class IoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("fmtio_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A fresh Io reading `typed` from the keyboard.
  Io& make_io(const std::string& typed = "", const std::vector<std::string>& words = {}) {
    keyboard_.str(typed);
    keyboard_.clear();
    screen_.str("");
    io_ = std::make_unique<Io>(keyboard_, screen_, words, dir_);
    return *io_;
  }

  std::string screen() const { return screen_.str(); }

  std::string read_file(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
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

  std::filesystem::path dir_;
  std::istringstream keyboard_;
  std::ostringstream screen_;
  std::unique_ptr<Io> io_;
};

}  // namespace fmtio::testing
