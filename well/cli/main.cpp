// SPDX-License-Identifier: GPL-3.0-or-later
// burial-well: temperature, TTI and vitrinite reflectance along a
// time-temperature path or a burial history file, from the command line.
#include <csignal>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "well/cli/input_error.h"
#include "well/cli/run_well.h"

int main(int argc, char** argv) {
  // A closed pipe on standard output fails the summary's writes, which the
  // exit status then tells, instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown past the size limit fails its write, which is reported,
  // instead of killing the program with its files half made.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    return well::run_well(words, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    // An input too large for the memory the process may have: a fault of
    // the data, said in words that need no memory of their own.
    std::cerr << "burial-well: out of memory\n";
    return well::status_data;
  } catch (const std::exception& error) {
    std::cerr << "burial-well: internal error: " << error.what() << '\n';
    return 70;
  }
}
