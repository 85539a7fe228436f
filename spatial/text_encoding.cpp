#include "spatial/text_encoding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace spatial {
namespace {

// The byte-order marks, U+FEFF in each encoding (The Unicode Standard,
// section 23.8); the UTF-32LE one before the UTF-16LE one it starts with.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> byte_order_marks{{
    {std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32"},
    {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32"},
    {"\xFF\xFE", "UTF-16"},
    {"\xFE\xFF", "UTF-16"},
}};

// The bytes looked at without a mark: enough for a few lines of points.
constexpr std::size_t looked_at = 4096;

}  // namespace

std::optional<std::string_view> wide_encoding(std::string_view text) {
  for (const auto& [mark, name] : byte_order_marks)
    if (text.starts_with(mark)) return name;
  // UTF-16 of ASCII characters: one byte of each pair zero, always the same
  // one. UTF-8 text holds no zero byte at all; three of four are asked of
  // the pairs so that a few characters beyond ASCII do not hide the rest.
  const std::string_view start = text.substr(0, looked_at);
  const std::size_t pairs = start.size() / 2;
  if (pairs < 2) return std::nullopt;
  std::size_t zero_first = 0, zero_second = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    const bool first = start[2 * i] == '\0', second = start[2 * i + 1] == '\0';
    if (first && !second) ++zero_first;
    if (second && !first) ++zero_second;
  }
  if (4 * std::max(zero_first, zero_second) >= 3 * pairs && std::min(zero_first, zero_second) == 0)
    return "UTF-16";
  return std::nullopt;
}

}  // namespace spatial
