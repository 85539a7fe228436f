// Editing of 32-bit reals by Fw.d and Ew.d.
#pragma once

#include <string>

namespace fmtio {

// A decimal value 0.d1d2...dn x 10^exponent; count 0 means zero.
struct Decimal {
  char digits[24];
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

// The shortest decimal digits that read back as the same 32-bit real.
// The value must be finite.
Decimal to_decimal(float value);

// Keeps the first `keep` digits, rounding half away from zero on the first
// digit dropped (keep may be zero or negative).
void round_digits(Decimal& x, int keep);

// Append exactly `width` characters to out.
void edit_fixed(float value, int width, int digits, std::string& out);
void edit_exponent(float value, int width, int digits, std::string& out);
void edit_exponent(Decimal x, int width, int digits, std::string& out);

}  // namespace fmtio
