/*
 * Turns floats and doubles into their shortest round-trip decimals through std::to_chars,
 * independent of the locale.
 */
#include "well/cli/number_text.h"

#include <array>
#include <charconv>

namespace well {

namespace {

template <typename Real>
std::string shortest(Real value) {
  std::array<char, 64> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), result.ptr};
}

}  // namespace

std::string shortest_text(float value) {
  return shortest(value);
}

std::string shortest_text(double value) {
  return shortest(value);
}

std::string shortest_text(double value, Precision precision) {
  // Narrowing first matters: 0.1F held in a double would otherwise print as 0.10000000149011612.
  return precision == Precision::single ? shortest(static_cast<float>(value)) : shortest(value);
}

}  // namespace well
