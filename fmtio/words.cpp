/*
 * Splits a text at blanks, tabs and commas by jumping between separators and other characters, so
 * a run of separators yields no empty word.
 */
#include "fmtio/words.h"

#include <algorithm>

namespace fmtio {

void split_words(std::string_view text, std::vector<std::string>& out) {
  constexpr std::string_view separators = " ,\t";
  std::size_t begin = text.find_first_not_of(separators);
  while (begin != std::string_view::npos) {
    // The last word may have no separator after it: npos then becomes the text's size.
    const std::size_t end = std::min(text.find_first_of(separators, begin), text.size());
    out.emplace_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
}

}  // namespace fmtio
