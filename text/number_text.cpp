/*
 * Converts numbers to text and back with std::to_chars and std::from_chars, so the locale has no
 * effect.
 */
#include "text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace text {

namespace {

// A float must stay a float here: 0.1f gives "0.1", but widened to double it would give
// "0.10000000149011612".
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

std::string fixed_text(double value, int decimals) {
  // The largest double has 309 digits before the point; with a sign and the point, that leaves
  // room for 89 decimals.
  std::array<char, 400> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string out(text.data(), result.ptr);
  // -0.0004 to three decimals is "-0.000" and loses its sign; "-0.001" holds another digit and
  // keeps it.
  if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-')
    out.erase(0, 1);  // no "-0.000000"
  return out;
}

std::string rounded_text(double value, int digits) {
  // std::to_chars in the general format with a precision writes as
  // printf's %.*g does in the C locale.
  std::array<char, 128> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::general, digits);
  return {text.data(), result.ptr};
}

std::optional<double> parse_number(std::string_view field) {
  double value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // The stop test turns away "12abc"; the finite test turns away "inf" and "nan", which
  // std::from_chars accepts.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace text
