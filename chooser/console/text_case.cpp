// char_to_text, to_upper and same_text_ignoring_case over code-page-437 text.
#include <cstdint>

#include "chooser/console/case_tables.h"
#include "chooser/console/console.h"

namespace chooser::console {
namespace {

std::uint8_t byte(char ch) {
  return static_cast<std::uint8_t>(ch);
}

}  // namespace

std::string char_to_text(char ch) {
  if (ch == '\0') return {};
  return std::string(1, ch);
}

std::string to_upper(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = static_cast<char>(upper_case_table[byte(ch)]);
  return upper;
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower_case_table[byte(a[i])] != lower_case_table[byte(b[i])]) return false;
  }
  return true;
}

}  // namespace chooser::console
