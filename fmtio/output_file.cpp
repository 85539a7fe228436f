/*
 * Collects a record in memory, writes it together with its line end, and counts the bytes of
 * completed records, so that a failed write can be followed by cutting the file back to that
 * count. The count is also passed on through a slot claimed for the descriptor. The object owns
 * both; a move hands them over and leaves the source closed.
 */
#include "fmtio/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "fmtio/committed_files.h"

namespace fmtio {

namespace {

// Writes all of text; a write cut short (a signal, a file size limit) is
// carried on until it fails.
bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, yet callers read it for the reason.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

OutputFile::OutputFile(int fd) : fd_(fd), slot_(claim_committed_slot(fd)) {}

OutputFile::~OutputFile() {
  if (fd_ >= 0) static_cast<void>(close());
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      slot_(std::exchange(other.slot_, -1)),
      committed_(std::exchange(other.committed_, 0)),
      pending_(std::move(other.pending_)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) static_cast<void>(close());
    fd_ = std::exchange(other.fd_, -1);
    slot_ = std::exchange(other.slot_, -1);
    committed_ = std::exchange(other.committed_, 0);
    pending_ = std::move(other.pending_);
  }
  return *this;
}

bool OutputFile::end_record(std::string_view line_end) {
  pending_.append(line_end);
  const bool ok = write_all(fd_, pending_);
  const std::size_t length = pending_.size();
  pending_.clear();
  if (!ok) {
    // The calls in cut may change errno, which must still tell why the write failed.
    const int saved = errno;
    cut();
    errno = saved;
    return false;
  }
  committed_ += static_cast<std::int64_t>(length);
  commit_length(slot_, committed_);
  return true;
}

bool OutputFile::close() {
  if (fd_ < 0) return true;
  bool ok = pending_.empty() || write_all(fd_, pending_);
  pending_.clear();
  if (!ok) cut();
  // The slot is given up while the descriptor is still open, because a closed descriptor's number
  // can be reused for another file.
  release();
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno != EINTR) ok = false;
  return ok;
}

void OutputFile::abandon() {
  if (fd_ < 0) return;
  pending_.clear();
  cut();
  release();
  ::close(std::exchange(fd_, -1));
}

void OutputFile::cut() {
  static_cast<void>(::ftruncate(fd_, static_cast<off_t>(committed_)));
  // Truncating leaves the file offset where it was; without the seek the next write would leave a
  // gap of zero bytes.
  static_cast<void>(::lseek(fd_, static_cast<off_t>(committed_), SEEK_SET));
}

void OutputFile::release() {
  release_committed_slot(std::exchange(slot_, -1));
}

}  // namespace fmtio
