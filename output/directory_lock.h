// One run at a time writes the files of a directory: an advisory lock
// (flock) held on the directory itself, so that no lock file is left behind.
#pragma once

#include <filesystem>

namespace output {

struct LockAttempt {
  int fd = -1;        // the descriptor that holds the lock; -1: none held
  bool busy = false;  // another process holds it
};

// Tries once, without waiting. A directory that cannot be opened, or a file
// system that offers no locks, gives neither a lock nor busy: the run goes
// on unlocked, as it could not be kept apart anyway.
LockAttempt try_lock_directory(const std::filesystem::path& directory);

// The lock of a directory, held until the object goes.
class DirectoryLock {
 public:
  DirectoryLock() = default;
  explicit DirectoryLock(LockAttempt attempt) : fd_(attempt.fd) {}
  DirectoryLock(DirectoryLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  DirectoryLock& operator=(DirectoryLock&& other) noexcept;
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock();

 private:
  int fd_ = -1;
};

}  // namespace output
