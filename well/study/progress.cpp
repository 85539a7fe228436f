/*
 * Formats a one-line progress text and decides when it is due. Each update records the count
 * first, then may return without drawing; a drawn line becomes the reference for the next
 * decision. The closing call comes after the last update, since it prints the count recorded
 * there.
 */
#include "well/study/progress.h"

#include <unistd.h>

#include <cstdio>

namespace well::study {

namespace {
constexpr double quiet_seconds = 1.0;    // a sweep shorter than this shows nothing
constexpr double terminal_period = 0.1;  // seconds between rewrites of the line
constexpr double log_period = 60.0;      // seconds at most between log lines
}  // namespace

std::string SweepProgress::line(std::size_t done, double seconds) const {
  char text[128];
  const double percent =
      total_ == 0 ? 100.0 : 100.0 * static_cast<double>(done) / static_cast<double>(total_);
  std::snprintf(text, sizeof text, "burial-well: %s %zu/%zu models (%.0f%%), %.1f s", what_, done,
                total_, percent, seconds);
  return text;
}

void SweepProgress::update(std::size_t done, double seconds) {
  done_ = done;
  if (seconds < quiet_seconds) return;
  // Integer division gives the step: 57 of 200 is tenth 2, and 60 moves it to 3. An empty total
  // counts as complete, which avoids dividing by zero.
  const std::size_t tenth = total_ == 0 ? 10 : done * 10 / total_;
  if (terminal_) {
    if (shown_ && seconds - last_seconds_ < terminal_period) return;
    out_ << '\r' << line(done, seconds) << std::flush;
  } else {
    if (shown_ && tenth == last_tenth_ && seconds - last_seconds_ < log_period) return;
    out_ << line(done, seconds) << '\n' << std::flush;
  }
  shown_ = true;
  last_seconds_ = seconds;
  last_tenth_ = tenth;
  // Set for drawn lines alone, so finish can tell whether a log already ends with the final count.
  last_done_ = done;
}

void SweepProgress::finish(double seconds) {
  if (!shown_) return;
  if (terminal_) {
    out_ << '\r' << line(done_, seconds) << '\n' << std::flush;
  } else if (done_ != last_done_) {
    out_ << line(done_, seconds) << '\n' << std::flush;
  }
}

bool stderr_is_terminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace well::study
