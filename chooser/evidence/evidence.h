// What the data say about one question: the answer they suggest, the
// statistic that decided it and the words a geologist reads.
#pragma once

#include <string>

namespace chooser::evidence {

struct Evidence {
  bool answer = false;     // the answer the data suggest: true is "yes"
  std::string statistic;   // the statistic's name, e.g. "nugget-to-sill ratio"
  double value = 0.0;      // its value on these data
  double threshold = 0.0;  // the value beyond which the answer is "yes"
  std::string summary;     // one or two short lines for the screen (<= 2 x 70 characters)
  std::string detail;      // the longer account for the report
};

}  // namespace chooser::evidence
