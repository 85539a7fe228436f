// The built chooser run without a terminal as scripts run it: in a scratch
// directory with files placed there, its output and errors read back; and
// the synthetic point sets made there by the seeded generator.
#pragma once

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace chooser::cli::testing {

struct CliRun {
  int status;
  std::string out, err;
};

inline void write_file(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Runs a program in the directory with standard input from the file named
// (or /dev/null) and standard output and errors into files beside it.
inline CliRun run_in(const std::filesystem::path& dir, const std::filesystem::path& program,
                     const std::vector<std::string>& args, const std::string& stdin_file = "") {
  const auto out = dir / ".out", err = dir / ".err";
  ChildOptions options{
      program,
      args,
      dir,
      {Redirect::to_file(0, stdin_file.empty() ? "/dev/null" : dir / stdin_file, O_RDONLY),
       Redirect::to_file(1, out, O_WRONLY | O_CREAT | O_TRUNC),
       Redirect::to_file(2, err, O_WRONLY | O_CREAT | O_TRUNC)}};
  ChildProcess child(options);
  CliRun run{child.wait_for(std::chrono::seconds(120)).status, {}, {}};
  run.out = read_whole_file(out).value_or("");
  run.err = read_whole_file(err).value_or("");
  return run;
}

inline CliRun run_chooser_in(const std::filesystem::path& dir, const std::vector<std::string>& args,
                             const std::string& stdin_file = "") {
  return run_in(dir, CHOOSER_EXE, args, stdin_file);
}

// Writes the synthetic sets (NAME.xyz) into the directory; false, with the
// reason, when Python's numpy is missing.
inline bool make_synthetic_sets(const std::filesystem::path& dir, std::string& why_not,
                                const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args{MAKE_SYNTHETIC, dir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  const CliRun run = run_in(dir, "/usr/bin/python3", args);
  if (run.status == 0) return true;
  why_not =
      "the synthetic sets need /usr/bin/python3 with numpy (Debian: python3-numpy): " + run.err;
  return false;
}

}  // namespace chooser::cli::testing
