#include "chooser/console/case_tables.h"

#include <cstddef>
#include <utility>

namespace chooser::console {
namespace {

using Pair = std::pair<std::uint8_t, std::uint8_t>;

// Upper-case conversions beyond 'a'..'z'.
constexpr Pair upper_pairs[] = {
    {0x81, 0x9A}, {0x82, 'E'},  {0x83, 'A'},  {0x84, 0x8E}, {0x85, 'A'},  {0x86, 0x8F},
    {0x87, 'C'},  {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},  {0x8B, 'I'},  {0x8C, 'I'},
    {0x8D, 'I'},  {0x91, 0x92}, {0x93, 'O'},  {0x94, 0x99}, {0x95, 'O'},  {0x96, 'U'},
    {0x97, 'U'},  {0x98, 'Y'},  {0x9B, 0x9D}, {0x9F, 0x9E}, {0xA0, 'A'},  {0xA1, 'I'},
    {0xA2, 'O'},  {0xA3, 'U'},  {0xA4, 0xA5}, {0xA6, 0xA7}, {0xA9, 0xAA},
};

// Capitals of the code page with a lower-case partner, beyond 'A'..'Z'.
constexpr Pair lower_pairs[] = {
    {0x8E, 0x84}, {0x8F, 0x86}, {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4},
};

template <std::size_t N>
constexpr std::array<std::uint8_t, 256> make_table(const Pair (&pairs)[N], char from, char to) {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 26; ++i) table[from + i] = static_cast<std::uint8_t>(to + i);
  for (const auto& [f, t] : pairs) table[f] = t;
  return table;
}

}  // namespace

const std::array<std::uint8_t, 256> upper_case_table = make_table(upper_pairs, 'a', 'A');
const std::array<std::uint8_t, 256> lower_case_table = make_table(lower_pairs, 'A', 'a');

}  // namespace chooser::console
