#include "burial/tests/sweep_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

#include "testing/child_process.h"

SweepRun run_burial_in(const std::filesystem::path& work, const SweepOptions& options) {
  const std::filesystem::path keyboard_path = work.parent_path() / "keyboard.txt";
  if (options.keyboard) {
    std::ofstream file(keyboard_path, std::ios::binary | std::ios::trunc);
    file << *options.keyboard;
    if (!file) throw std::runtime_error("cannot write the keyboard text");
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  ChildOptions child_options{BURIAL_EXE, {}, work, {}, options.file_size_limit};
  child_options.redirects.push_back(options.keyboard ? Redirect::to_file(0, keyboard_path, O_RDONLY)
                                                     : Redirect::closed(0));
  child_options.redirects.push_back(Redirect::to_fd(1, fds[1]));
  child_options.redirects.push_back(Redirect::to_fd(2, fds[1]));
  if (options.screen_on_full_device) {
    child_options.redirects.push_back(Redirect::to_file(1, "/dev/full", O_WRONLY));
  }
  ChildProcess child(child_options);
  ::close(fds[1]);

  SweepRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  const ChildEnd end = child.wait_until(deadline);
  run.status = end.status;
  run.signalled = end.signalled;
  run.timed_out = end.timed_out;
  return run;
}
