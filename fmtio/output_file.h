// The output side of a file unit: a file descriptor written one whole record
// at a time, and the length of its whole records, which a signal handler
// can reach (committed_files.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fmtio {

class OutputFile {
 public:
  OutputFile() = default;
  // Takes the descriptor of a file just created or emptied.
  explicit OutputFile(int fd);
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }

  // Adds text to the record being built (a record kept open by `$`).
  void add(std::string_view text) { pending_.append(text); }
  // Writes the record being built and its line end in one write. On failure
  // (errno tells why) the file is cut back to its whole records.
  bool end_record(std::string_view line_end);

  // Writes what is left of an open record, then closes. False when either
  // failed; the file is then cut back to its whole records.
  bool close();
  // Cuts the file back to its whole records and closes it.
  void abandon();

 private:
  void cut();
  void release();

  int fd_ = -1;
  int slot_ = -1;
  std::int64_t committed_ = 0;  // bytes of whole records
  std::string pending_;
};

}  // namespace fmtio
