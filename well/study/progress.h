// The progress line of a long sweep on standard error: nothing during its
// first second; then, on a terminal, one line rewritten in place (\r) at
// most ten times a second; elsewhere (a log file, a batch job) a line at
// every tenth of the sweep and at least once a minute.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace well::study {

class SweepProgress {
 public:
  // `what` names the run on the line: "sweep", "samples", "chain".
  SweepProgress(std::ostream& out, bool terminal, std::size_t total, const char* what = "sweep")
      : out_(out), terminal_(terminal), total_(total), what_(what) {}

  // `done` models of the total after `seconds` since the sweep began.
  void update(std::size_t done, double seconds);
  // The last line, when any was shown.
  void finish(double seconds);

 private:
  std::string line(std::size_t done, double seconds) const;

  std::ostream& out_;
  bool terminal_;
  std::size_t total_;
  const char* what_;
  bool shown_ = false;
  double last_seconds_ = 0;
  std::size_t last_tenth_ = 0;
  std::size_t done_ = 0;
  std::size_t last_done_ = 0;
};

// Whether standard error is a terminal.
bool stderr_is_terminal();

}  // namespace well::study
