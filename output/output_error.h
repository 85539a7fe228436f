// A file or directory of a run's output that cannot be made, written or
// put in place; the message names it and says why.
#pragma once

#include <stdexcept>
#include <string>

namespace output {

class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace output
