// The two words that ask about the program instead of running it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace chooser {

// When the command line is `--help` or `--version` alone, writes the usage or
// the version to out and gives the exit status; otherwise nothing happens.
// A failed write is said on err.
std::optional<int> answer_information_request(const std::vector<std::string>& words,
                                              std::ostream& out, std::ostream& err);

}  // namespace chooser
