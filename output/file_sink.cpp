/*
 * Gathers characters in a fixed buffer and passes them to write(2) when room runs out or a flush
 * is asked for. Whatever is buffered goes out before anything newer, so the bytes keep their
 * order. Destruction flushes nothing: flush_all or a stream flush has to come while the descriptor
 * is still open.
 */
#include "output/file_sink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "output/output_error.h"

namespace output {

FileSink::FileSink(int fd, std::string shown) : fd_(fd), shown_(std::move(shown)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

void FileSink::write_out(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw OutputError(shown_ + ": cannot be written (" + std::strerror(errno) + ")");
    }
    // write may take only part of the data; the next round goes on from there.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void FileSink::flush_all() {
  const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  // Emptied first: a failed write is not tried again by a later flush.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  // setp reset only the pointers, so the bytes are still in buffer_.
  write_out(buffer_.data(), size);
}

FileSink::int_type FileSink::overflow(int_type c) {
  flush_all();
  // For eof there is no character to store, and not_eof turns it into a value that does not mean
  // failure.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize FileSink::xsputn(const char* s, std::streamsize n) {
  const auto room = static_cast<std::streamsize>(epptr() - pptr());
  if (n <= room) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  flush_all();
  // With 65000 bytes buffered, 1000 more exceed the room of 536: the buffer is flushed and the
  // 1000 copied. A piece of 65536 or more skips the buffer.
  if (n < static_cast<std::streamsize>(buffer_.size())) {
    std::memcpy(pptr(), s, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
  } else {
    write_out(s, static_cast<std::size_t>(n));
  }
  return n;
}

int FileSink::sync() {
  flush_all();
  return 0;
}

}  // namespace output
