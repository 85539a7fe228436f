// The guide's calibration of the example well, run as the guide writes it:
// each command of its sections on priors, samples and posteriors, and every
// line the guide quotes after a command stands in what that command wrote
// (standard output or standard error). The words must be the same; the
// numbers within a few per cent, since a chain or a design is a long
// computation whose last digits the machine's arithmetic may move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/cli/tests/well_run.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

const std::filesystem::path examples = BASIN_EXAMPLES_DIR;

struct Quoted {
  std::vector<std::string> command;  // the words after burial-well
  std::vector<std::string> lines;    // the output the guide quotes after it
};

// The words of a command as a shell reads them: blanks between words,
// single quotes around a word's part.
std::vector<std::string> shell_words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (const char c : text) {
    if (c == '\'') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// The commands of the guide's section headed `heading` (up to the next
// heading) and the indented lines quoted after each.
std::vector<Quoted> quoted_runs(const std::string& guide, const std::string& heading) {
  std::vector<Quoted> runs;
  const std::size_t start = guide.find("\n" + heading + "\n");
  EXPECT_NE(start, std::string::npos) << heading;
  if (start == std::string::npos) return runs;
  std::istringstream in(guide.substr(start + heading.size() + 2));
  std::string line, command;
  for (std::string text; std::getline(in, text);) {
    if (text.starts_with("#")) break;
    if (!text.starts_with("    ")) continue;
    line = text.substr(4);
    if (!command.empty() || line.starts_with("burial-well ")) {
      command += line;
      if (command.ends_with("\\")) {
        command.pop_back();
        continue;
      }
      std::vector<std::string> words = shell_words(command);
      words.erase(words.begin());
      runs.push_back({words, {}});
      command.clear();
      continue;
    }
    if (!runs.empty()) runs.back().lines.push_back(line);
  }
  return runs;
}

// A line with its numbers taken out ("#" in their place), and the numbers.
std::pair<std::string, std::vector<double>> skeleton(const std::string& line) {
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");
  std::pair<std::string, std::vector<double>> out;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
       it != std::sregex_iterator(); ++it) {
    out.first += line.substr(last, static_cast<std::size_t>(it->position()) - last) + "#";
    out.second.push_back(std::stod(it->str()));
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  out.first += line.substr(last);
  return out;
}

// Two numbers the same to the guide's purpose: within 5 % of the larger, or
// 0.02 (a percentile of a chain moves by its Monte Carlo error when the
// chain does; a count does not move at all).
bool near(double guide, double run) {
  return std::abs(guide - run) <= 0.05 * std::max(std::abs(guide), std::abs(run)) + 0.02;
}

// Whether a quoted line stands in the run's output: a line of the same
// words whose numbers are near the guide's.
bool stands_in(const std::string& quoted, const std::vector<std::string>& output) {
  const auto [words, numbers] = skeleton(quoted);
  for (const std::string& line : output) {
    const auto [run_words, run_numbers] = skeleton(line);
    if (run_words != words || run_numbers.size() != numbers.size()) continue;
    bool all = true;
    for (std::size_t i = 0; i < numbers.size() && all; ++i) all = near(numbers[i], run_numbers[i]);
    if (all) return true;
  }
  return false;
}

TEST(GuideCalibration, EveryCommandRunsAndEveryQuotedLineStandsInItsOutput) {
  const std::optional<std::string> guide = read_whole_file(BASIN_GUIDE);
  ASSERT_TRUE(guide) << BASIN_GUIDE;
  const std::optional<std::string> well = read_whole_file(examples / "example-well.txt");
  ASSERT_TRUE(well);
  std::size_t commands = 0;
  for (const char* heading : {"### Forward uncertainty: samples of the priors",
                              "### Calibrating end to end: the posterior"}) {
    for (const Quoted& run : quoted_runs(*guide, heading)) {
      ++commands;
      const bool long_chain =
          std::find(run.command.begin(), run.command.end(), "--posterior") != run.command.end();
      // The chain of the guide takes seconds on a release build; under the
      // sanitizers, minutes: its quotes are checked by the release build.
      if (sanitized && long_chain) continue;
      const WellRun result = run_well(run.command, {{"example-well.txt", *well}});
      ASSERT_EQ(result.status, 0) << run.command.size() << " words: " << result.err;
      std::vector<std::string> output = lines_of(result.out);
      for (const std::string& line : lines_of(result.err)) output.push_back(line);
      for (const std::string& quoted : run.lines) {
        if (quoted.empty()) continue;
        EXPECT_TRUE(stands_in(quoted, output)) << heading << ": the guide quotes\n"
                                               << quoted << "\nwhich the run does not write:\n"
                                               << result.out << result.err;
      }
    }
  }
  EXPECT_GE(commands, 2u);
}

}  // namespace
