// A program run as a child process through fork and exec: in a directory of
// its choosing, with its standard streams redirected, an optional file size
// limit, the signals a shell resets put back to their defaults, and a time
// limit after which it is killed. Run as root, it can be made to run as
// nobody.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// What one of the child's descriptors becomes before the program starts.
struct Redirect {
  enum class Kind { close, from_fd, open_path };
  int fd;  // the child's descriptor: 0, 1 or 2
  Kind kind;
  int from = -1;     // from_fd: the parent's descriptor, duplicated
  std::string path;  // open_path: the file opened ...
  int flags = 0;     // ... with these open(2) flags (mode 0600 when created)

  static Redirect closed(int fd) { return {fd, Kind::close, -1, {}, 0}; }
  static Redirect to_fd(int fd, int from) { return {fd, Kind::from_fd, from, {}, 0}; }
  static Redirect to_file(int fd, const std::filesystem::path& path, int flags) {
    return {fd, Kind::open_path, -1, path.string(), flags};
  }
};

struct ChildOptions {
  std::filesystem::path program;
  std::vector<std::string> args;    // the words after the program name
  std::filesystem::path work;       // the current directory
  std::vector<Redirect> redirects;  // applied in order
  long file_size_limit = -1;        // bytes (RLIMIT_FSIZE); -1: none
  // When the test runs as root, the program runs as the user nobody; when
  // the rights cannot be dropped, or the program lies out of that user's
  // reach, it ends with cannot_drop_rights.
  bool drop_root = false;
  static constexpr int cannot_drop_rights = 125;
};

// How a child ended.
struct ChildEnd {
  int status = -1;  // exit status, or 128 + signal number
  bool signalled = false;
  bool timed_out = false;  // killed at the time limit
};

class ChildProcess {
 public:
  // Starts the program; throws when it cannot fork.
  explicit ChildProcess(const ChildOptions& options);
  ~ChildProcess();  // kills the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running() const { return pid_ > 0; }
  // Waits for the end, killing the child when the deadline passes first.
  ChildEnd wait_until(std::chrono::steady_clock::time_point deadline);
  ChildEnd wait_for(std::chrono::seconds limit) {
    return wait_until(std::chrono::steady_clock::now() + limit);
  }

 private:
  pid_t pid_ = -1;
  ChildEnd end_;
};
