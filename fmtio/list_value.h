// One value of list-directed input: "r*value", "r*", or a real number.
#pragma once

#include <string_view>

namespace fmtio {

enum class ValueStatus {
  ok,
  asterisk,      // an asterisk that does not follow a repeat count
  not_a_number,  // letters or another character that is not part of a number
  out_of_range,  // beyond the range of a 32-bit real
};

// Reads a real number: optional sign, digits with an optional point, an
// optional exponent after E, e, D or d, or a sign alone (1.5-3 is 1.5E-3).
ValueStatus parse_real(std::string_view text, float& value);

struct ListValue {
  ValueStatus status = ValueStatus::ok;
  int repeat = 1;     // r of r*value
  bool null = false;  // r* with no value: the items are left unchanged
  float value = 0.0f;
};

ListValue parse_list_value(std::string_view token);

}  // namespace fmtio
