// What one read of data entry gives back, for the entry loop to commit.
#pragma once

#include <variant>

#include "burial/history/burial_state.h"

namespace burial {

// A non-number where a value was due: the regime changes at read.age and
// the interval is dropped. read holds the values taken before the
// non-number, the rest as they were.
struct RegimeChange {
  Interval read;
};

// A keyboard time older than the latest stored one, already reported.
struct RefusedTime {};

// The end of the input file.
struct EndOfHistory {};

using KeyboardRead = std::variant<Interval, RegimeChange, RefusedTime>;
using FileRead = std::variant<Interval, RegimeChange, EndOfHistory>;

}  // namespace burial
