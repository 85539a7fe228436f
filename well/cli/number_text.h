// Numbers as the output files print them: the shortest decimal that reads
// back to the same value, for a 32-bit real or a double.
#pragma once

#include <array>
#include <charconv>
#include <string>

#include "well/cli/horizon.h"

namespace well {

std::string shortest_text(float value);
std::string shortest_text(double value);
// A horizon's value in the precision it was computed in.
std::string shortest_text(double value, Precision precision);
// A computed value (a %Ro, a crossing time) with a fixed number of
// decimals: the digits beyond them are below the method's accuracy and
// would change with the order of the arithmetic, not with the geology.
inline std::string fixed_text(double value, int decimals) {
  std::array<char, 400> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string out(text.data(), result.ptr);
  if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-')
    out.erase(0, 1);  // no "-0.000000"
  return out;
}

// Decimals of the computed columns: %Ro to 1e-6 (Easy%Ro's own accuracy
// is 1e-3), crossing times to 1e-4 Ma (a hundred years).
inline constexpr int ro_decimals = 6;
inline constexpr int crossing_decimals = 4;

}  // namespace well
