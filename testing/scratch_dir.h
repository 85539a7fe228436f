// Files for the burial tests and benchmarks: a scratch directory of their
// own and a whole file read back byte for byte.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// The whole content of a file, byte for byte; nullopt when it cannot be
// opened.
inline std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A fresh directory under the system's temporary directory, its name
// starting with the prefix, removed with everything in it when the object
// goes.
class ScratchDir {
 public:
  explicit ScratchDir(std::string_view prefix = "burial-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The whole content of a file in the directory; empty when there is none.
  std::string read(const std::string& name) const {
    return read_whole_file(path_ / name).value_or("");
  }

 private:
  std::filesystem::path path_;
};
