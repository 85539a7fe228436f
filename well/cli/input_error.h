// A command line or an input that cannot be used: the message names the
// file, the line and the field, and the status says which it was.
#pragma once

#include <stdexcept>
#include <string>

namespace well {

inline constexpr int status_data = 1;   // a file missing, unreadable or wrong
inline constexpr int status_usage = 2;  // the command line itself

class InputError : public std::runtime_error {
 public:
  InputError(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

[[noreturn]] inline void usage_error(const std::string& message) {
  throw InputError(status_usage, message);
}
[[noreturn]] inline void data_error(const std::string& message) {
  throw InputError(status_data, message);
}

}  // namespace well
