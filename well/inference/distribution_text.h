// Prior distributions as text, as written after `--prior NAME=` and on a
// well file's `prior NAME DIST` line:
//   uniform(LOW,HIGH)          normal(MEAN,SD)       lognormal(MEDIAN,SIGMA_LN)
//   triangular(LOW,MODE,HIGH)  pert(LOW,MODE,HIGH)   fixed(VALUE)
//   discrete(V1,V2,...)        equally likely values
//   discrete(V1:W1,V2:W2,...)  values with positive weights, scaled to sum 1
// Blanks may stand around every name, parenthesis, comma and colon; numbers
// are written as text::parse_number reads them ("2000", "-1.5", "6e3").
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "well/inference/distribution.h"

namespace well::inference {

// The distribution, checked against the conditions of its kind, or what is
// wrong with the text: the text (without its outer blanks), a colon and the
// fault, as "triangular(0,3000,2000): the mode 3000 lies outside 0 to 2000".
// The values of a discrete one are put in ascending order; a value given
// twice is refused. Weights that already sum to 1 (to within 4 n epsilon for
// n values) are kept as written, others are divided by their sum; equal
// weights become exactly 1/n.
std::variant<Distribution, std::string> parse_distribution(std::string_view text);

// The canonical text: no blanks, the shortest numbers that read back to the
// same values (text::shortest_text), a discrete one's weights left out when
// they are equal. parse_distribution reads it back to an equal value.
std::string distribution_text(const Distribution& distribution);

}  // namespace well::inference
