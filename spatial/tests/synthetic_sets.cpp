/*
 * Runs Python as a child process to make point sets for tests, and reads them back by name. The
 * numpy check and the generated sets are function-local statics, so each is worked out on first
 * use and its outcome, failure included, is kept for the rest of the process.
 */
#include "spatial/tests/synthetic_sets.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace spatial::testing {

namespace {
constexpr const char* python = "/usr/bin/python3";
}

bool run_python(const std::filesystem::path& work, const std::vector<std::string>& args,
                const std::string& output_file) {
  return run_program(python, work, args, output_file);
}

bool run_program(const std::filesystem::path& program, const std::filesystem::path& work,
                 const std::vector<std::string>& args, const std::string& output_file) {
  ChildOptions options;
  options.program = program;
  options.args = args;
  options.work = work;
  // Standard input is empty, so a child that reads it meets end of file instead of waiting; output
  // from an earlier run is truncated.
  options.redirects = {Redirect::to_file(0, "/dev/null", O_RDONLY),
                       Redirect::to_file(1, work / output_file, O_WRONLY | O_CREAT | O_TRUNC)};
  ChildProcess child(options);
  const ChildEnd end = child.wait_for(std::chrono::seconds(120));
  // A child killed by a signal or still running after 120 seconds counts as failed, whatever its
  // status.
  return !end.signalled && !end.timed_out && end.status == 0;
}

std::string numpy_missing() {
  static const std::string reason = [] {
    if (::access(python, X_OK) != 0) return std::string("no ") + python;
    ScratchDir scratch("chooser-numpy");
    if (!run_python(scratch.path(), {"-c", "import numpy"}, "out"))
      return std::string("no numpy for ") + python;
    return std::string();
  }();
  return reason;
}

const SyntheticSets& synthetic_sets() {
  static ScratchDir scratch("chooser-synthetic");
  // The scratch directory is constructed before the sets and so destroyed after them.
  static const SyntheticSets sets = [] {
    SyntheticSets made{scratch.path(), numpy_missing()};
    // The script runs only when the numpy check gave no reason against it.
    if (made.missing.empty() &&
        !run_python(scratch.path(), {SYNTHETIC_SCRIPT, scratch.path().string()}, "log")) {
      made.missing = "make_synthetic.py failed";
    }
    return made;
  }();
  return sets;
}

std::optional<PointFile> synthetic_set(const std::string& name) {
  const SyntheticSets& sets = synthetic_sets();
  if (!sets.missing.empty()) return std::nullopt;
  const std::optional<std::string> text = read_whole_file(sets.directory / (name + ".xyz"));
  if (!text) return std::nullopt;
  return read_points(*text);
}

}  // namespace spatial::testing
