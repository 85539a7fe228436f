// lock_directory: one run at a time writes the files of a directory.
#include "output/directory_lock.h"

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
  const output::LockAttempt attempt = output::try_lock_directory(s.directory);
  if (attempt.busy) {
    console_write_record(s, locked_message, false);
    console_finish_line(s);
    s.screen.flush();
    // Never a silent refusal, even with the screen lost.
    if (!s.screen && s.diagnostics != nullptr) {
      *s.diagnostics << locked_message.substr(1) << '\n' << std::flush;
    }
    throw ProgramExit{1};
  }
  // A directory that cannot be opened is left to the opening of the files
  // to report; without locks the run goes on unlocked.
  s.directory_lock = attempt.fd;
}

}  // namespace fmtio
