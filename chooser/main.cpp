#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "console/console.h"
#include "run_chooser.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = chooser::answer_information_request(words, std::cout, std::cerr))
    return *status;
  return console::run_on_terminal([](console::Console& c) { chooser::run_chooser(c); });
}
