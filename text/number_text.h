// Numbers as text, for every program's files and messages: the shortest
// decimal that reads back to the same value, a fixed number of decimals, a
// number of significant digits, and a field read back as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text {

// The shortest decimal that reads back (std::from_chars) to the very value,
// for a 32-bit real or a double: "0.1", "65", "1e-07".
std::string shortest_text(float value);
std::string shortest_text(double value);

// value with decimals digits after the point, rounded to nearest: for a
// computed value whose further digits are below its accuracy. A value that
// rounds to zero is "0.000", never "-0.000".
std::string fixed_text(double value, int decimals);

// value to digits significant digits, without trailing zeros, in exponent
// form when it is very large or small (as printf's %.*g): "0.1235",
// "1.235e+06", "12".
std::string rounded_text(double value, int digits = 6);

// A whole field as a finite number, in std::from_chars's form (no blank, no
// leading '+'); nothing for an empty field, anything else in it, or a value
// beyond a double's range.
std::optional<double> parse_number(std::string_view field);

}  // namespace text
