// Numbers as the evidence texts print them.
#pragma once

#include <string>

namespace chooser::evidence {

// value with the given digits after the point ("nan" when not a number).
std::string fixed(double value, int digits);
// A share (0..1) as a whole percentage, e.g. "83%".
std::string percent(double share);

}  // namespace chooser::evidence
