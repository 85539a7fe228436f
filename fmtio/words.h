// Words of a command line or of a typed file-name answer: runs of characters
// between blanks, tabs and commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fmtio {

// Appends the words of text to out.
void split_words(std::string_view text, std::vector<std::string>& out);

}  // namespace fmtio
