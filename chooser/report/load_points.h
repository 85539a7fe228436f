// A file of points read whole, or the message that says why it cannot be
// used.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "spatial/read_points.h"

namespace chooser::report {

// The most bytes of points read from a file, a pipe or standard input: 256
// MiB, some five million lines of x y z at 50 bytes a line, far above a
// survey's points; the report takes time of the square of their number.
// Without a limit an endless input (/dev/zero, `yes`) would be read until
// memory runs out.
constexpr std::size_t largest_points_text = std::size_t{256} << 20;

// The file named ("-": standard input) read and parsed; the error names the
// file and, when it holds no point, the lines that were not points. A named
// file is read when it is a regular file or a FIFO (a directory or a device
// is refused); standard input whatever it is. More than `most` bytes are
// refused as soon as they are seen, so that memory stays bounded.
std::variant<spatial::PointFile, std::string> load_points(const std::string& name,
                                                          std::size_t most = largest_points_text);

}  // namespace chooser::report
