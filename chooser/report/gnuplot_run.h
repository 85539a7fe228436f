// gnuplot run as a child on a script of a scratch directory, and what it
// said, in lines fit to quote in a message of ours.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chooser::report {

struct GnuplotEnd {
  enum class Kind { exited, signalled, not_found, not_started };
  Kind kind = Kind::not_started;
  int number = 0;   // the exit status, the signal, or why it did not start (errno)
  std::string log;  // its standard error (and output, for a window), the last 64 KiB
};

// Runs `gnuplot -c SCRIPT ARGS...` in `dir` (the script named relative to
// it, so that no path of ours shows in its messages), standard input from
// /dev/null, standard output into `picture_fd` (or with its messages when
// -1), its messages into `messages_fd`, which must be open for reading.
GnuplotEnd run_gnuplot(const std::filesystem::path& dir, const std::string& script,
                       const std::vector<std::string>& args, int picture_fd, int messages_fd);

// The last `size` bytes of what is in the file.
std::string read_tail(int fd, std::size_t size);

// What gnuplot said: each message without the place in the script
// ("\"plot.gp\" line 12: "), a "system error: WHY" line joined to the
// message before as " (WHY)", the echo of the command and its caret left
// out.
std::vector<std::string> gnuplot_messages(std::string_view log);

}  // namespace chooser::report
