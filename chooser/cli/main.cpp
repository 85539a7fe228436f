// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chooser/cli/command_line.h"
#include "chooser/cli/run_with_data.h"
#include "chooser/console/console.h"
#include "chooser/screens/run_chooser.h"
#include "spatial/methods.h"
#include "text/information_request.h"

namespace {

int run(const std::vector<std::string>& words) {
  if (const auto request = text::information_request(words))
    return text::answer_information_request(*request, chooser::cli::program_information(),
                                            std::cout, std::cerr);
  std::vector<std::string_view> method_names;
  for (const auto& info : spatial::methods()) method_names.push_back(info.name);
  const auto parsed = chooser::cli::parse_command_line(words, method_names);
  if (const auto* error = std::get_if<chooser::cli::UsageError>(&parsed))
    return chooser::cli::report_usage_error(*error, std::cerr);
  const chooser::cli::Options& options = std::get<chooser::cli::Options>(parsed);
  if (options.mode == chooser::cli::RunMode::consultation)
    return chooser::console::run_on_terminal(
        [](chooser::console::Console& c) { chooser::screens::run_chooser(c); });
  std::signal(SIGXFSZ, SIG_IGN);  // past a file size limit a write fails and is told, not fatal
  return chooser::cli::run_with_data(options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Memory runs out on points too many for this system (or under a limit
  // set by ulimit): a message and status 1 instead of an abort. The screen,
  // where it was taken, is given back before the exception leaves it
  // (run_on_terminal), and what was allocated is freed on the way here.
  try {
    return run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  } catch (const std::bad_alloc&) {
    std::cerr << "chooser: out of memory: the data need more memory than this system gives\n";
    return 1;
  }
}
