// Cutting a UTF-8 text to a number of bytes without splitting a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace fmtio {

// The length of the longest start of text of at most max_bytes bytes that
// ends on a character boundary: a multi-byte sequence the cut would split is
// left out whole. Bytes that are no UTF-8 sequence are taken one by one.
std::size_t whole_characters(std::string_view text, std::size_t max_bytes);

}  // namespace fmtio
