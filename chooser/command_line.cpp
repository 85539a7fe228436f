#include "command_line.h"

#include <string_view>

namespace chooser {
namespace {

constexpr std::string_view usage_text =
    "Usage: chooser\n"
    "Recommends a gridding algorithm for a set of mapping data: yes/no questions\n"
    "about the data on a full terminal screen (at least 80 columns by 25 rows),\n"
    "then the recommendation and the reasoning behind it.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See chooser(1).\n";

}  // namespace

std::optional<int> answer_information_request(const std::vector<std::string>& words,
                                              std::ostream& out, std::ostream& err) {
  if (words.size() != 1) return std::nullopt;
  if (words[0] == "--help") {
    out << usage_text;
  } else if (words[0] == "--version") {
    out << "chooser (basin-tools) " << BASIN_VERSION << '\n';
  } else {
    return std::nullopt;
  }
  out.flush();
  if (out) return 0;
  err << "chooser: cannot write the " << (words[0] == "--help" ? "usage" : "version") << '\n';
  return 1;
}

}  // namespace chooser
