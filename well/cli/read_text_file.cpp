#include "well/cli/read_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "well/cli/input_error.h"

namespace well {

namespace {

std::string reason(int error) {
  return error == ENOENT ? std::string("no such file")
                         : std::string("cannot be read (") + std::strerror(error) + ")";
}

// What a file that is not plain is, for the message.
std::string_view kind_of(mode_t mode) {
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

}  // namespace

void InputFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

InputFile open_input_file(const std::filesystem::path& file) {
  // Without blocking, so that a pipe with no writer is refused rather than
  // waited for; the flag changes nothing in the reading of a plain file.
  InputFile input(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (input.fd() < 0) data_error(file.string() + ": " + reason(errno));
  struct stat st {};
  if (::fstat(input.fd(), &st) != 0) data_error(file.string() + ": " + reason(errno));
  if (S_ISDIR(st.st_mode)) data_error(file.string() + ": is a directory");
  if (!S_ISREG(st.st_mode)) {
    data_error(file.string() + ": not a plain file (" + std::string(kind_of(st.st_mode)) +
               "): burial-well reads plain files only");
  }
  return input;
}

std::string read_text_file(const std::filesystem::path& file) {
  const InputFile input = open_input_file(file);
  struct stat st {};
  std::string text;
  if (::fstat(input.fd(), &st) == 0 && st.st_size > 0)
    text.reserve(static_cast<std::size_t>(st.st_size));
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t got = ::read(input.fd(), buffer.data(), buffer.size());
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      data_error(file.string() + ": " + reason(errno));
    }
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace well
