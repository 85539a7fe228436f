#include "chooser/evidence/wording.h"

#include <cmath>
#include <cstdio>

namespace chooser::evidence {

std::string fixed(double value, int digits) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

std::string percent(double share) {
  return fixed(100.0 * share, 0) + "%";
}

}  // namespace chooser::evidence
