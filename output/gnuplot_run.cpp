/*
 * Runs gnuplot as a child process, waits for it, and turns its end and its log into something a
 * caller can report. The child's descriptors are laid out by spawn file actions, which take effect
 * in the child in the order they are added, so the parent's own directory and streams stay as they
 * are. After the wait the end of the message file is read back, and separate helpers reduce such a
 * log to plain messages and check that a picture is complete.
 */
#include "output/gnuplot_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace output {
namespace {

// A message's place in the script: "\"NAME\" line N: ", its length or 0.
std::size_t place_length(std::string_view line) {
  if (!line.starts_with('"')) return 0;
  const auto close = line.find("\" line ", 1);
  if (close == std::string_view::npos) return 0;
  std::size_t at = close + 7;
  const std::size_t digits = at;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
  // Without a number, or without a colon and blank after it, the line counts as having no place
  // and is kept whole.
  if (at == digits || line.substr(at, 2) != ": ") return 0;
  return at + 2;
}

// The line under an echoed command that points at the fault.
bool caret_line(std::string_view line) {
  // True only for a single caret with nothing but blanks around it, so a message that merely
  // contains a caret is not taken for one.
  const auto mark = line.find_first_not_of(' ');
  return mark != std::string_view::npos && line[mark] == '^' &&
         line.find_first_not_of(' ', mark + 1) == std::string_view::npos;
}

}  // namespace

GnuplotEnd run_gnuplot(const GnuplotRun& run) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, run.dir.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, run.messages_fd, STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, run.picture_fd >= 0 ? run.picture_fd : run.messages_fd,
                                   STDOUT_FILENO);
  // Each further descriptor by way of a copy above them all, so that dup2
  // always makes a new one (one dup2'd onto itself keeps close-on-exec).
  std::vector<int> copies;
  for (const auto& [ours, its] : run.descriptors) {
    // Copies start at 10, so for child numbers below that no dup2 overwrites a source still
    // needed: with pairs (3, 4) and (4, 3), a direct dup2 onto 4 would lose the second pair's
    // source.
    const int copy = ::fcntl(ours, F_DUPFD_CLOEXEC, 10);
    if (copy < 0) continue;
    copies.push_back(copy);
    posix_spawn_file_actions_adddup2(&actions, copy, its);
  }
  std::vector<std::string> words{run.program, "-c", run.script};
  words.insert(words.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // argv points into the strings of words, which must not change until the spawn call has
  // returned.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned =
      ::posix_spawnp(&pid, run.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own descriptors by now; the copies were needed only for the spawn.
  for (const int copy : copies) ::close(copy);
  GnuplotEnd end;
  if (spawned != 0) {
    // posix_spawnp returns the error number itself rather than setting errno.
    end.kind = spawned == ENOENT ? GnuplotEnd::Kind::not_found : GnuplotEnd::Kind::not_started;
    end.number = spawned;
    return end;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      end.number = errno;
      return end;
    }
  }
  if (WIFEXITED(status)) {
    end.kind = GnuplotEnd::Kind::exited;
    end.number = WEXITSTATUS(status);
  } else {
    end.kind = GnuplotEnd::Kind::signalled;
    end.number = WTERMSIG(status);
  }
  end.log = read_tail(run.messages_fd, std::size_t{1} << 16);
  return end;
}

std::string read_tail(int fd, std::size_t size) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return {};
  const auto length = static_cast<std::size_t>(status.st_size);
  // A file of 70000 bytes read with a size of 65536 starts at 4464; a shorter file is read from 0.
  const std::size_t from = length > size ? length - size : 0;
  std::string text(length - from, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    // pread takes its own offset, so the descriptor's file position, which a child may share, is
    // not moved.
    const ssize_t n =
        ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(from + got));
    if (n < 0 && errno == EINTR) continue;
    // An end of file here means the file shrank after fstat; the resize below cuts off what was
    // not filled.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return text;
}

std::vector<std::string> gnuplot_messages(std::string_view log) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(log)};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find_first_not_of(" \t") == std::string::npos || caret_line(line)) continue;
    // Looks one line ahead, since an echoed command can be told only by the caret line that
    // follows it.
    if (i + 1 < lines.size() && caret_line(lines[i + 1])) continue;  // the echoed command
    static constexpr std::string_view system_error = "system error: ";
    // With no message before it to join, a system error line is kept as a message of its own.
    if (line.starts_with(system_error) && !messages.empty()) {
      messages.back() += " (" + line.substr(system_error.size()) + ")";
      continue;
    }
    messages.push_back(line.substr(place_length(line)));
  }
  return messages;
}

std::string last_gnuplot_message(std::string_view log) {
  const std::vector<std::string> messages = gnuplot_messages(log);
  return messages.empty() ? std::string() : messages.back();
}

bool picture_ends_whole(std::string_view tail, PictureFormat format) {
  switch (format) {
    case PictureFormat::svg: {
      // Trailing white space after the closing tag is allowed here, while a PNG has to end exactly
      // with its last chunk.
      const auto last = tail.find_last_not_of(" \t\r\n");
      return last != std::string_view::npos && tail.substr(0, last + 1).ends_with("</svg>");
    }
    case PictureFormat::png:
      // The IEND chunk: no data, and its CRC, which is fixed (PNG
      // format, ISO/IEC 15948:2003, 11.2.5).
      return tail.ends_with(std::string_view("IEND\xAE\x42\x60\x82", 8));
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

}  // namespace output
