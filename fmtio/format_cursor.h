// Walks a parsed FORMAT node by node, expanding repeat counts and groups.
#pragma once

#include <array>
#include <cstddef>

#include "fmtio/format_parsed.h"

namespace fmtio {

class FormatCursor {
 public:
  explicit FormatCursor(const Format::Parsed& parsed) : p_(parsed) {}

  // The next literal, positioning, slash, dollar or data node (a data node
  // once per repetition), or nullptr at the end of the format.
  const Node* next();

  // Starts again at the reversion point, for items left when the format is
  // used up. Throws FormatError when no data descriptor lies there.
  void revert();

 private:
  struct Frame {
    std::size_t open;
    int left;
  };
  const Format::Parsed& p_;
  std::size_t pc_ = 0;
  std::array<Frame, 8> frames_{};
  int depth_ = 0;
  const Node* repeating_ = nullptr;
  int repeat_left_ = 0;
};

}  // namespace fmtio
