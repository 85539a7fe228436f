/*
 * Steps through the flat node list with an index, a stack of open groups and a count of
 * repetitions left.
 */
#include "fmtio/format_cursor.h"

namespace fmtio {

const Node* FormatCursor::next() {
  if (repeat_left_ > 0) {
    --repeat_left_;
    return repeating_;
  }
  while (pc_ < p_.nodes.size()) {
    const Node& node = p_.nodes[pc_++];
    switch (node.op) {
      case Op::group_open:
        frames_[static_cast<std::size_t>(depth_++)] = {pc_ - 1, node.count};
        break;
      case Op::group_close: {
        Frame& frame = frames_[static_cast<std::size_t>(depth_ - 1)];
        // A count of 2 falls to 1 at the first close and jumps back; at the second it reaches 0
        // and goes on.
        if (--frame.left > 0) {
          pc_ = frame.open + 1;
        } else {
          --depth_;
        }
        break;
      }
      case Op::text:
      case Op::fixed:
      case Op::exponent:
        repeating_ = &node;
        repeat_left_ = node.count - 1;
        return &node;
      default:
        return &node;
    }
  }
  return nullptr;
}

void FormatCursor::revert() {
  if (!p_.reversion_has_data) {
    fail_format(p_.text, static_cast<int>(p_.text.size()),
                "items left but no data descriptor to take them");
  }
  pc_ = p_.reversion;
  // The reversion point lies outside every group; one starting there opens again with its full
  // count.
  depth_ = 0;
  repeat_left_ = 0;
}

}  // namespace fmtio
