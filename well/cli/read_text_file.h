// An input file opened or read whole: a plain file only, never a directory,
// a device or a pipe (which could be endless, or wait for a writer), or an
// InputError (data) that names it and says why it cannot be read.
#pragma once

#include <filesystem>
#include <string>

namespace well {

// An open descriptor of a plain file, closed when it goes unless closed
// before.
class InputFile {
 public:
  explicit InputFile(int fd) : fd_(fd) {}
  ~InputFile() { close(); }
  InputFile(InputFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  InputFile& operator=(InputFile&&) = delete;
  int fd() const { return fd_; }
  void close();

 private:
  int fd_;
};

// The file opened for reading; an InputError (data) when it is missing, is
// no plain file or cannot be opened.
InputFile open_input_file(const std::filesystem::path& file);

// The whole of a plain file.
std::string read_text_file(const std::filesystem::path& file);

}  // namespace well
