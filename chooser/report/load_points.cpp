#include "chooser/report/load_points.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "chooser/report/text_layout.h"
#include "spatial/text_encoding.h"
#include "text/terminal_text.h"

namespace chooser::report {
namespace {

// The lines named in the message when a file holds no point.
constexpr std::size_t lines_named = 5;

struct Descriptor {
  int fd;
  bool owned;
  ~Descriptor() {
    if (owned && fd >= 0) ::close(fd);
  }
};

// What a named file is when it cannot be read as points: a directory, a
// device, a socket; nothing for a regular file or a FIFO.
std::optional<std::string> not_readable_kind(mode_t mode) {
  if (S_ISREG(mode) || S_ISFIFO(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string refused_kind(const std::string& shown, const std::string& kind) {
  return shown + ": cannot read: " + kind + ", not a file of points";
}

std::string too_large(const std::string& shown, std::size_t most) {
  const std::string limit =
      most % (std::size_t{1} << 20) == 0 ? count(most >> 20) + " MiB" : count(most) + " bytes";
  return shown + ": too large: chooser reads at most " + limit + " of points";
}

// The whole text from the descriptor, never more than most bytes held; or
// the message.
struct Read {
  std::string text;
  std::string problem;
};

Read read_text(int fd, const std::string& shown, std::size_t most) {
  Read read;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      read.problem = shown + ": cannot read: " + std::strerror(errno);
      break;
    }
    const auto size = static_cast<std::size_t>(got);
    if (size > most - read.text.size()) {
      read.problem = too_large(shown, most);
      break;
    }
    read.text.append(buffer, size);
  }
  if (!read.problem.empty()) read.text = std::string();
  return read;
}

std::string no_points(const std::string& shown, const spatial::PointFile& points) {
  std::string message = shown + ": no points";
  if (points.skipped.empty()) return message + ": only blank lines, comments or a header";
  message += ": ";
  for (std::size_t i = 0; i < points.skipped.size() && i < lines_named; ++i) {
    if (i > 0) message += "; ";
    message += "line " + std::to_string(points.skipped[i].line) + ": " + points.skipped[i].reason;
  }
  if (points.skipped.size() > lines_named)
    message += "; and " + std::to_string(points.skipped.size() - lines_named) + " more lines";
  return message;
}

}  // namespace

std::variant<spatial::PointFile, std::string> load_points(const std::string& name,
                                                          std::size_t most) {
  const bool from_stdin = name == "-";
  const std::string shown = from_stdin ? std::string("standard input") : text::terminal_text(name);
  struct stat info {};
  // A named file's kind is looked at before it is opened (opening a device
  // may act on it) and again once open (it may have been replaced).
  if (!from_stdin) {
    if (::stat(name.c_str(), &info) != 0) return shown + ": cannot open: " + std::strerror(errno);
    if (const auto kind = not_readable_kind(info.st_mode)) return refused_kind(shown, *kind);
  }
  const Descriptor file{from_stdin ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC),
                        !from_stdin};
  if (file.fd < 0) return shown + ": cannot open: " + std::strerror(errno);
  if (::fstat(file.fd, &info) != 0) return shown + ": cannot read: " + std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return refused_kind(shown, "a directory");
  if (!from_stdin) {
    if (const auto kind = not_readable_kind(info.st_mode)) return refused_kind(shown, *kind);
  }
  if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > most)
    return too_large(shown, most);

  const Read read = read_text(file.fd, shown, most);
  if (!read.problem.empty()) return read.problem;
  if (const auto encoding = spatial::wide_encoding(read.text))
    return shown + ": not UTF-8 text (it looks like " + std::string(*encoding) +
           "); save it as UTF-8";
  spatial::PointFile points = spatial::read_points(read.text);
  if (points.points.empty()) return no_points(shown, points);
  return points;
}

}  // namespace chooser::report
