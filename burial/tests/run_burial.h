// Runs the built burial program in a fresh scratch directory with a scripted
// standard input and reads back what it wrote.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct RunResult {
  std::string out;  // standard output, byte for byte
  int status;       // exit status (128 + signal number when killed by a signal)
  std::string burial_dat, mature_dat, moni_dat;
  bool has_burial, has_mature, has_moni;
};

// files: (name, content) pairs placed in the scratch directory before the run.
// args: the command-line words after the program name.
RunResult run_burial(std::string_view stdin_text,
                     const std::vector<std::pair<std::string, std::string>>& files = {},
                     const std::vector<std::string>& args = {});

// The screen as lines: carriage returns dropped, split at line feeds.
std::vector<std::string> screen_lines(std::string_view out);

// Number of non-overlapping occurrences of needle in text.
int count_of(std::string_view text, std::string_view needle);
