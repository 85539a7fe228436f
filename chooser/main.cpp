#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "command_line.h"
#include "console/console.h"
#include "gridding/methods.h"
#include "run_chooser.h"
#include "run_with_data.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = chooser::answer_information_request(words, std::cout, std::cerr))
    return *status;
  std::vector<std::string_view> method_names;
  for (const auto& info : chooser::gridding::methods()) method_names.push_back(info.name);
  const auto parsed = chooser::parse_command_line(words, method_names);
  if (const auto* error = std::get_if<chooser::UsageError>(&parsed))
    return chooser::report_usage_error(*error, std::cerr);
  const chooser::Options& options = std::get<chooser::Options>(parsed);
  if (options.mode == chooser::RunMode::consultation)
    return console::run_on_terminal([](console::Console& c) { chooser::run_chooser(c); });
  std::signal(SIGXFSZ, SIG_IGN);  // past a file size limit a write fails and is told, not fatal
  return chooser::run_with_data(options, std::cout, std::cerr);
}
