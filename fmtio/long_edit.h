// Fw.d and Ew.d one character at a time, through a Decimal: any field, and
// the numbers the word-at-a-time editor leaves (number_edit.cpp).
#pragma once

#include <string>

namespace fmtio {

// Append exactly `width` characters to out; the value must be finite.
void edit_fixed_long(float value, int width, int digits, std::string& out);
void edit_exponent_long(float value, int width, int digits, std::string& out);

}  // namespace fmtio
