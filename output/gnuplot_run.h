// gnuplot run as a child on a script of a scratch directory, and what it
// said, in lines fit to quote in a message of ours.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace output {

struct GnuplotEnd {
  enum class Kind { exited, signalled, not_found, not_started };
  Kind kind = Kind::not_started;
  int number = 0;   // the exit status, the signal, or why it did not start (errno)
  std::string log;  // its standard error (and output, for a window), the last 64 KiB
};

// What to run: `PROGRAM -c SCRIPT ARGS...` in `dir` (the script named
// relative to it, so that no path of ours shows in its messages; the words
// reach it as ARG1, ARG2...: strings, never commands), standard input from
// /dev/null, standard output into `picture_fd` (or with its messages when
// -1), its messages into `messages_fd`, which must be open for reading, and
// further descriptors of ours given to it under the numbers it reads
// (its "/dev/fd/N").
struct GnuplotRun {
  std::filesystem::path dir;
  std::string script;
  std::vector<std::string> args;
  int picture_fd = -1;
  int messages_fd = -1;
  std::vector<std::pair<int, int>> descriptors;  // (ours, its number)
  std::string program = "gnuplot";               // looked up in PATH
};

GnuplotEnd run_gnuplot(const GnuplotRun& run);

// The last `size` bytes of what is in the file.
std::string read_tail(int fd, std::size_t size);

// What gnuplot said: each message without the place in the script
// ("\"plot.gp\" line 12: "), a "system error: WHY" line joined to the
// message before as " (WHY)", the echo of the command and its caret left
// out.
std::vector<std::string> gnuplot_messages(std::string_view log);

// The last of those messages (the one that stopped it, or the warning of a
// picture it could not finish); empty when it said nothing.
std::string last_gnuplot_message(std::string_view log);

// Whether a picture that gnuplot wrote ends as a whole one does (gnuplot's
// PNG terminal ends with status 0 even when its writes failed): an SVG with
// its closing tag, a PNG with its end chunk. `tail` is the end of the file.
enum class PictureFormat { svg, png };
bool picture_ends_whole(std::string_view tail, PictureFormat format);

}  // namespace output
