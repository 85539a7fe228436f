// Telling a text of points that is not in UTF-8 (nor ASCII) by its bytes:
// a file saved as "Unicode" by a spreadsheet or an editor is UTF-16 or
// UTF-32, and read as UTF-8 it holds nothing but zero bytes between digits.
#pragma once

#include <optional>
#include <string_view>

namespace spatial {

// "UTF-16" or "UTF-32" when the text starts with a byte-order mark of one
// of them, either byte order, or when its start reads as UTF-16 text of
// ASCII characters (a zero byte in every other byte, little- or
// big-endian); nullopt for any other text.
std::optional<std::string_view> wide_encoding(std::string_view text);

}  // namespace spatial
