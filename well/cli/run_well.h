// One run of burial-well from its command line: the input read once, the
// maturity of every horizon, the two files written, the summary shown, and
// on a whole well the study it asks for, its files in the same set.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace well {

// Gives the exit status: 0 done, 1 an input or output file wrong, 2 a wrong
// command line. Messages go to err, each starting with the program's name.
int run_well(std::span<const std::string> words, std::ostream& out, std::ostream& err);

}  // namespace well
