// Reading a user's x y z points from the text of a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spatial/points.h"

namespace spatial {

// A line of the file that holds no point, and why.
struct SkippedLine {
  int line;            // 1-based line number
  std::string reason;  // e.g. "2 values", "4 values", "not a number: 'abc'"
};

struct PointFile {
  Points points;
  std::vector<int> point_line;  // the 1-based line number of each point
  bool header = false;          // the first line with content named the columns
  std::vector<SkippedLine> skipped;
};

// Reads x y z per line: blanks, tabs or commas between the values, '#'
// comments (whole line or trailing), blank lines, an optional header line
// (the first line with content when none of its fields is a number), LF or
// CRLF line ends. Every other line that is not exactly three finite numbers
// is skipped and listed with its reason (a field it quotes shown as
// terminal_text shows it). Never throws on the content.
PointFile read_points(std::string_view text);

}  // namespace spatial
