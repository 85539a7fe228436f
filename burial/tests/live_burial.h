// The built burial program as a child process that a test talks to while it
// runs: keys typed into a pipe a few at a time, the screen read from a pipe
// as it comes, signals sent at chosen moments. Standard error goes to a file
// beside the working directory and is read at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "testing/child_process.h"

class LiveBurial {
 public:
  // Starts the program in work, with SIGINT, SIGTERM, SIGHUP and SIGPIPE at
  // their default actions, as a shell starts a command.
  explicit LiveBurial(const std::filesystem::path& work);
  ~LiveBurial();  // kills the program if it still runs
  LiveBurial(const LiveBurial&) = delete;
  LiveBurial& operator=(const LiveBurial&) = delete;

  void type(std::string_view keys);
  void end_keyboard();
  // Reads the screen until text has appeared count times in all; false when
  // the program ended (or the time ran out) first.
  bool wait_for_screen(std::string_view text, int count = 1);
  // Closes the reading end of the screen, as `| head -1` does once it has
  // its line.
  void close_screen();
  void send(int signal_number) const;

  // Waits for the end (killing the program after the time limit) and gives
  // the exit status, 128 + n after signal n.
  int wait();

  const std::string& screen() const { return screen_; }
  const std::string& errors() const { return errors_; }
  bool timed_out() const { return timed_out_; }

 private:
  bool read_screen(int timeout_ms);

  std::filesystem::path errors_path_;
  std::unique_ptr<ChildProcess> child_;
  int keyboard_fd_ = -1;
  int screen_fd_ = -1;
  int status_ = -1;
  bool timed_out_ = false;
  std::string screen_;
  std::string errors_;
};
