// A stream buffer that writes to a file descriptor, and throws OutputError
// naming the file at the first write that fails (a full device, a file too
// large), so that a run stops there rather than after computing the rest.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace output {

class FileSink : public std::streambuf {
 public:
  // Writes to fd, which it does not own; `shown` is the name in messages.
  FileSink(int fd, std::string shown);
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Writes out what is buffered; throws OutputError when it cannot.
  void flush_all();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void write_out(const char* data, std::size_t size);

  int fd_;
  std::string shown_;
  std::array<char, 1 << 16> buffer_{};
};

}  // namespace output
