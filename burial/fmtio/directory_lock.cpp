// lock_directory: one run at a time writes the files of a directory.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string_view>

#include "fmtio/console.h"
#include "fmtio/io_state.h"

namespace fmtio {

namespace {

constexpr std::string_view locked_message = " Another run of burial is writing in this directory.";

}  // namespace

void lock_directory(Io& io) {
  Io::State& s = io.state();
  if (s.directory_lock >= 0) return;
  // The lock is held on the directory itself, so no lock file is left
  // behind. A directory that cannot be opened for reading is left to the
  // opening of the files to report.
  const int fd = ::open(s.directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    console_write_record(s, locked_message, false);
    console_finish_line(s);
    s.screen.flush();
    // Never a silent refusal, even with the screen lost.
    if (!s.screen && s.diagnostics != nullptr) {
      *s.diagnostics << locked_message.substr(1) << '\n' << std::flush;
    }
    throw ProgramExit{1};
  }
  // Any other failure (ENOLCK, EOPNOTSUPP: no locks on this file system):
  // the run goes on unlocked, as it could not be kept apart anyway.
  if (result != 0) {
    ::close(fd);
    return;
  }
  s.directory_lock = fd;
}

}  // namespace fmtio
