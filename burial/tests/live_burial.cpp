#include "live_burial.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "scratch_dir.h"

namespace {

constexpr int limit_seconds = 60;

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void exec_child(const char* work, int keyboard, int screen, const char* errors) {
  if (::chdir(work) != 0) ::_exit(120);
  const int err = ::open(errors, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (err < 0 || ::dup2(keyboard, 0) < 0 || ::dup2(screen, 1) < 0 || ::dup2(err, 2) < 0) {
    ::_exit(121);
  }
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(s, SIG_DFL);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execl(BURIAL_EXE, BURIAL_EXE, static_cast<char*>(nullptr));
  ::_exit(127);
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

LiveBurial::LiveBurial(const std::filesystem::path& work)
    : errors_path_(work.parent_path() / "live-stderr.txt") {
  // A keyboard typed into a program that has ended must fail the write, not
  // end the test.
  ::signal(SIGPIPE, SIG_IGN);
  int keyboard[2];
  int screen[2];
  if (::pipe2(keyboard, O_CLOEXEC) != 0 || ::pipe2(screen, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const std::string work_text = work.string();
  const std::string errors_text = errors_path_.string();
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) exec_child(work_text.c_str(), keyboard[0], screen[1], errors_text.c_str());
  ::close(keyboard[0]);
  ::close(screen[1]);
  keyboard_fd_ = keyboard[1];
  screen_fd_ = screen[0];
}

LiveBurial::~LiveBurial() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  close_fd(keyboard_fd_);
  close_fd(screen_fd_);
}

void LiveBurial::type(std::string_view keys) {
  while (!keys.empty() && keyboard_fd_ >= 0) {
    const ssize_t n = ::write(keyboard_fd_, keys.data(), keys.size());
    if (n <= 0) return;  // the program has ended
    keys.remove_prefix(static_cast<std::size_t>(n));
  }
}

void LiveBurial::end_keyboard() {
  close_fd(keyboard_fd_);
}

void LiveBurial::close_screen() {
  close_fd(screen_fd_);
}

void LiveBurial::send(int signal_number) const {
  ::kill(pid_, signal_number);
}

bool LiveBurial::read_screen(int timeout_ms) {
  if (screen_fd_ < 0) return false;
  pollfd p{screen_fd_, POLLIN, 0};
  if (::poll(&p, 1, timeout_ms) <= 0) return false;
  char buffer[65536];
  const ssize_t n = ::read(screen_fd_, buffer, sizeof buffer);
  if (n <= 0) {
    close_fd(screen_fd_);
    return false;
  }
  screen_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool LiveBurial::wait_for_screen(std::string_view text, int count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
  const auto seen = [&] {
    int found = 0;
    for (auto at = screen_.find(text); at != std::string::npos;
         at = screen_.find(text, at + text.size())) {
      ++found;
    }
    return found >= count;
  };
  while (!seen()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || screen_fd_ < 0) return false;
    read_screen(static_cast<int>(left.count()));
  }
  return true;
}

int LiveBurial::wait() {
  if (pid_ <= 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
  while (screen_fd_ >= 0 && std::chrono::steady_clock::now() < deadline) read_screen(100);
  int wait_status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &wait_status, WNOHANG);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      timed_out_ = true;
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &wait_status, 0);
      break;
    }
    ::usleep(1000);
  }
  pid_ = -1;
  close_fd(keyboard_fd_);
  close_fd(screen_fd_);
  if (WIFEXITED(wait_status)) status_ = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) status_ = 128 + WTERMSIG(wait_status);
  errors_ = read_whole_file(errors_path_).value_or("");
  return status_;
}
