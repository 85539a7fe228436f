// SPDX-License-Identifier: GPL-3.0-or-later
// The burial program: the dialogue on the terminal, with the words of the
// command line for blank file names.
#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "burial/command_line.h"
#include "burial/program.h"
#include "fmtio/fmtio.h"
#include "text/information_request.h"

namespace {

// A standard stream closed by the caller (burial < answers >&-) would leave
// its number to the first file the program opens, and the screen's text
// would go into that file. Its place is held by /dev/null opened for reading
// only, on which every write fails as on the closed stream.
void hold_closed_standard_streams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Those below fd are open: it is the number open gives.
    static_cast<void>(::open("/dev/null", O_RDONLY));
  }
}

}  // namespace

int main(int argc, char** argv) {
  hold_closed_standard_streams();
  // A file size limit (ulimit -f) makes the write fail, which the error
  // report then tells, instead of killing the program mid-record.
  std::signal(SIGXFSZ, SIG_IGN);
  // A closed pipe on standard output (burial < answers | head -1) fails the
  // screen's writes, as a full device does, instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  fmtio::cut_files_on_signals();
  std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto request = text::information_request(words))
    return text::answer_information_request(*request, burial::program_information(), std::cout,
                                            std::cerr);
  try {
    fmtio::Io io(std::cin, std::cout, words, ".", &std::cerr);
    burial::run_program(io);
  } catch (const fmtio::ProgramExit& exit) {
    std::cout.flush();
    // The dialogue was lost (standard output on a full device, say): that
    // is no success, even though the files are complete.
    if (!std::cout && exit.status == 0) {
      std::cerr << "burial: cannot write the screen output\n";
      return 1;
    }
    return exit.status;
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << "burial: internal error: " << error.what() << '\n';
    return 70;
  }
}
