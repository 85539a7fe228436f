/*
 * Takes an exclusive flock on a directory's descriptor without waiting, and hands the descriptor
 * to a move-only owner; closing it gives the lock up.
 */
#include "output/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace output {

LockAttempt try_lock_directory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return {fd, false};
  // Read before close, which may change errno.
  const bool busy = errno == EWOULDBLOCK;
  ::close(fd);
  // Any other failure (ENOLCK, EOPNOTSUPP): no lock to be had.
  return {-1, busy};
}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
  // A self-move would otherwise close the descriptor and lose the lock.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace output
