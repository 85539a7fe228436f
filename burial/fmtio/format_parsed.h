// The parsed form of a FORMAT text: a flat list of nodes in which groups are
// bracketed by open and close nodes that point at each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fmtio/fmtio.h"

namespace fmtio {

enum class Op : std::uint8_t {
  literal,      // copies literals[offset, offset + length)
  skip,         // nX: count columns
  slash,        // ends the record
  dollar,       // keeps the last record open
  text,         // Aw (width 0: the item's length)
  fixed,        // Fw.d
  exponent,     // Ew.d
  group_open,   // count repetitions; match is the index of the close node
  group_close,  // match is the index of the open node
};

struct Node {
  Op op;
  int count = 1;  // repeat count (data descriptors, groups) or columns (skip)
  int width = 0;
  int digits = 0;
  std::uint32_t offset = 0;  // literal text in Parsed::literals
  std::uint32_t length = 0;
  std::size_t match = 0;
  int position = 0;  // 1-based position in the format text, for messages
};

inline bool is_data(Op op) {
  return op == Op::text || op == Op::fixed || op == Op::exponent;
}

struct Format::Parsed {
  std::string text;
  std::string literals;
  std::vector<Node> nodes;          // inside the outer parentheses
  std::size_t reversion = 0;        // where a used-up format starts again
  bool reversion_has_data = false;  // a data descriptor lies at or after it
};

// Throws FormatError naming the format text and the 1-based position.
[[noreturn]] void fail_format(std::string_view text, int position, std::string_view what);

}  // namespace fmtio
