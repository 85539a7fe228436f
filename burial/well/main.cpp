// burial-well: temperature, TTI and vitrinite reflectance along a
// time-temperature path or a burial history file, from the command line.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "run_well.h"

int main(int argc, char** argv) {
  // A closed pipe on standard output fails the summary's writes, which the
  // exit status then tells, instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown past the size limit fails its write, which is reported,
  // instead of killing the program with its files half made.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  try {
    return burial::well::run_well(words, std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "burial-well: internal error: " << error.what() << '\n';
    return 70;
  }
}
