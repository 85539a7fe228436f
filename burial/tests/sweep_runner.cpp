#include "sweep_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace {

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void exec_child(const std::filesystem::path& work, const char* keyboard_path,
                             int out_fd, const SweepOptions& options) {
  if (::chdir(work.c_str()) != 0) ::_exit(120);
  if (keyboard_path != nullptr) {
    const int in = ::open(keyboard_path, O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0) ::_exit(121);
    ::close(in);
  } else {
    ::close(0);
  }
  if (::dup2(out_fd, 1) < 0 || ::dup2(out_fd, 2) < 0) ::_exit(122);
  ::close(out_fd);
  if (options.screen_on_full_device) {
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0 || ::dup2(full, 1) < 0) ::_exit(124);
    ::close(full);
  }
  if (options.file_size_limit >= 0) {
    const auto bytes = static_cast<rlim_t>(options.file_size_limit);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(123);
  }
  ::execl(BURIAL_EXE, BURIAL_EXE, static_cast<char*>(nullptr));
  ::_exit(127);
}

}  // namespace

SweepRun run_burial_in(const std::filesystem::path& work, const SweepOptions& options) {
  const std::filesystem::path keyboard_path = work.parent_path() / "keyboard.txt";
  if (options.keyboard) {
    std::ofstream file(keyboard_path, std::ios::binary | std::ios::trunc);
    file << *options.keyboard;
    if (!file) throw std::runtime_error("cannot write the keyboard text");
  }
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::close(fds[0]);
    exec_child(work, options.keyboard ? keyboard_path.c_str() : nullptr, fds[1], options);
  }
  ::close(fds[1]);

  SweepRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timed_out = true;
      ::kill(pid, SIGKILL);
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int wait_status = 0;
  ::waitpid(pid, &wait_status, 0);
  if (WIFEXITED(wait_status)) {
    run.status = WEXITSTATUS(wait_status);
  } else if (WIFSIGNALED(wait_status)) {
    run.signalled = true;
    run.status = 128 + WTERMSIG(wait_status);
  }
  return run;
}
