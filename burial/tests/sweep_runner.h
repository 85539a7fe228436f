// Runs the built burial program as a child process in a given directory,
// with a keyboard text or a closed standard input, an optional file size
// limit and a time limit, and collects its screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SweepOptions {
  std::optional<std::string> keyboard;  // nullopt: standard input closed
  long file_size_limit = -1;            // bytes (RLIMIT_FSIZE); -1: none
  int seconds = 60;                     // then the child is killed
  bool screen_on_full_device = false;   // standard output on /dev/full
};

struct SweepRun {
  std::string out;  // standard output (unless on /dev/full) and error, as written
  int status = -1;  // exit status, or 128 + signal number
  bool signalled = false;
  bool timed_out = false;
};

// work: the program's current directory; the keyboard text is kept beside it.
SweepRun run_burial_in(const std::filesystem::path& work, const SweepOptions& options);
