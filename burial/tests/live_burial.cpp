/*
 * Runs the built program with its keyboard and screen on pipes and gathers what it prints in one
 * growing string. The constructor starts it, and a test can then alternate type() and
 * wait_for_screen() to step through the dialogue. Both waiting methods read through read_screen(),
 * which closes the screen descriptor at the end of output, so a negative descriptor tells them
 * that nothing more will come. The error text and exit status are filled in by wait().
 */
#include "burial/tests/live_burial.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace {

constexpr int limit_seconds = 60;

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
  // Close-on-exec keeps the test's own ends out of the child: holding a copy of the keyboard's
  // writing end, it would never see its input end.
  if (::pipe2(keyboard, O_CLOEXEC) != 0 || ::pipe2(screen, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // The child's two ends are closed here once it has them. A screen writing end left open in this
  // process would keep read() from ever reporting the end of output.
  child_ = std::make_unique<ChildProcess>(
      ChildOptions{BURIAL_EXE,
                   {},
                   work,
                   {Redirect::to_fd(0, keyboard[0]), Redirect::to_fd(1, screen[1]),
                    Redirect::to_file(2, errors_path_, O_WRONLY | O_CREAT | O_TRUNC)}});
  ::close(keyboard[0]);
  ::close(screen[1]);
  keyboard_fd_ = keyboard[1];
  screen_fd_ = screen[0];
}

LiveBurial::~LiveBurial() {
  child_.reset();  // kills the program if it still runs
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
  if (child_->running()) ::kill(child_->pid(), signal_number);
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
  // Counts over everything shown since the start, not since the last call, so waiting for a
  // repeated question needs a count of 2.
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
  if (!child_->running()) return status_;
  // The screen is drained before the wait for the exit, since a program blocked on a full pipe
  // would not end. Both share one deadline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
  while (screen_fd_ >= 0 && std::chrono::steady_clock::now() < deadline) read_screen(100);
  const ChildEnd end = child_->wait_until(deadline);
  timed_out_ = end.timed_out;
  close_fd(keyboard_fd_);
  close_fd(screen_fd_);
  status_ = end.status;
  errors_ = read_whole_file(errors_path_).value_or("");
  return status_;
}
