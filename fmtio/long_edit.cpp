/*
 * Turns a real into decimal digits (to_decimal), cuts them to what the field shows (round_digits),
 * then writes sign, digits and point over blanks appended to the output. Rounding comes before the
 * length is worked out, since a carry can add an integer digit or raise the exponent. Both editors
 * rely on digit_at for zeros outside the kept digits.
 */
#include "fmtio/long_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "fmtio/number_edit.h"

namespace fmtio {

namespace {

// A 32-bit real never shows more than this many significant digits.
constexpr int max_significant = 7;

char digit_at(const Decimal& x, int k) {
  return k >= 0 && k < x.count ? x.digits[k] : '0';
}

// Makes room for a right-justified field of `length` characters in `width`
// columns; returns where the number starts, or nullptr after writing
// asterisks when it does not fit.
char* field(std::string& out, int width, int length) {
  const std::size_t old = out.size();
  if (length > width) {
    out.append(static_cast<std::size_t>(width), '*');
    return nullptr;
  }
  out.resize(old + static_cast<std::size_t>(width), ' ');
  return out.data() + old + (width - length);
}

}  // namespace

Decimal to_decimal(float value) {
  Decimal x;
  x.negative = std::signbit(value);
  if (value == 0.0f) return x;
  char buf[32];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const char* p = buf;
  x.digits[x.count++] = *p++;
  if (*p == '.') {
    for (++p; *p != 'e'; ++p) x.digits[x.count++] = *p;
  }
  ++p;  // 'e'
  int exp = 0;
  std::from_chars(*p == '+' ? p + 1 : p, res.ptr, exp);
  // to_chars puts the point after the first digit, a Decimal before it: 120 comes as 1.2e+02 and
  // becomes digits 12, exponent 3.
  x.exponent = exp + 1;
  while (x.count > 1 && x.digits[x.count - 1] == '0') --x.count;
  return x;
}

void round_digits(Decimal& x, int keep) {
  if (keep >= x.count) return;
  if (keep < 0) {
    x.count = 0;
    return;
  }
  const bool up = x.digits[keep] >= '5';
  x.count = keep;
  if (!up) {
    while (x.count > 0 && x.digits[x.count - 1] == '0') --x.count;
    return;
  }
  int k = keep - 1;
  while (k >= 0 && x.digits[k] == '9') --k;
  // The kept digits were all nines, or none were kept: 9.96 cut to two digits becomes 1 with
  // exponent 2, which is 10.
  if (k < 0) {
    x.digits[0] = '1';
    x.count = 1;
    ++x.exponent;
  } else {
    ++x.digits[k];
    x.count = k + 1;
  }
}

void edit_fixed_long(float value, int width, int digits, std::string& out) {
  Decimal x = to_decimal(value);
  round_digits(x, std::min(x.exponent + digits, max_significant));
  // Tested after rounding, so -0.001 with two decimals shows .00 without a sign.
  const bool minus = x.negative && x.count > 0;
  const int integer_digits = x.count > 0 ? std::max(x.exponent, 0) : 0;
  char* p = field(out, width, (minus ? 1 : 0) + integer_digits + 1 + digits);
  if (p == nullptr) return;
  if (minus) *p++ = '-';
  for (int k = 0; k < integer_digits; ++k) *p++ = digit_at(x, k);
  *p++ = '.';
  // A negative exponent starts the index below zero, where digit_at gives the zeros after the
  // point: 0.0025 has exponent -2, so 00 comes before 25.
  for (int k = 0; k < digits; ++k) *p++ = digit_at(x, x.exponent + k);
}

void edit_exponent_long(float value, int width, int digits, std::string& out) {
  edit_exponent(to_decimal(value), width, digits, out);
}

void edit_exponent(Decimal x, int width, int digits, std::string& out) {
  round_digits(x, std::min(digits, max_significant));
  if (x.count == 0) x.exponent = 0;
  const bool minus = x.negative && x.count > 0;
  const int magnitude = std::abs(x.exponent);
  if (magnitude > 999) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  char* p = field(out, width, (minus ? 1 : 0) + 1 + digits + 4);
  if (p == nullptr) return;
  if (minus) *p++ = '-';
  *p++ = '.';
  for (int k = 0; k < digits; ++k) *p++ = digit_at(x, k);
  // A three-digit exponent takes the place of the E, which keeps this part at four characters:
  // E+12, but +123.
  if (magnitude <= 99) *p++ = 'E';
  *p++ = x.exponent < 0 ? '-' : '+';
  if (magnitude > 99) *p++ = static_cast<char>('0' + magnitude / 100);
  *p++ = static_cast<char>('0' + magnitude / 10 % 10);
  *p = static_cast<char>('0' + magnitude % 10);
}

}  // namespace fmtio
