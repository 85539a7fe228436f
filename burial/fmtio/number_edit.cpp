// Fw.d and Ew.d editing of 32-bit reals.
//
// The digits are worked on in a line of characters with zeros on both sides
// of the significant digits. Any digit position a field of up to
// `short_number` characters shows then lies inside the line, and such a
// field is laid out with a few copies of fixed size, whatever the number of
// digits; longer numbers are laid out one character at a time.
#include "fmtio/number_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fmtio {

namespace {

// A 32-bit real never shows more than this many significant digits.
constexpr int max_significant = 7;

// The longest number (sign, digits, point, exponent) laid out by block copies.
constexpr int short_number = 32;

// Room for the digits of a Decimal.
constexpr int max_digits = static_cast<int>(sizeof(Decimal{}.digits));

// The significant digits d1..dn of 0.d1d2...dn x 10^exponent, with at least
// `lead` zeros before d1 and `trail` zeros after dn; count 0 means zero.
struct DigitLine {
  static constexpr int lead = short_number;
  static constexpr int trail = 2 * short_number;
  char text[lead + max_digits + trail];
  char* digits = text + lead;
  int count = 0;
  int exponent = 0;
};

void load_zero(DigitLine& x) {
  std::memset(x.text, '0', sizeof x.text);
}

// The shortest digits that read back as the same 32-bit real, for a finite,
// non-zero magnitude: to_chars in scientific form ("d.ddde+XX", or "de+XX"
// for a single digit), the first digit moved over the point.
void load_shortest(DigitLine& x, float magnitude) {
  char* const start = x.digits - 1;
  const char* const end =
      std::to_chars(start, x.text + sizeof x.text, magnitude, std::chars_format::scientific).ptr;
  // The decimal exponent of a float lies in -45..38: a sign and two digits.
  const char* const e = end - 4;
  const int power = (e[2] - '0') * 10 + (e[3] - '0');
  x.exponent = (e[1] == '-' ? -power : power) + 1;
  x.count = e == start + 1 ? 1 : static_cast<int>(e - start) - 1;
  x.digits[0] = start[0];
  std::memset(x.text, '0', DigitLine::lead);
  std::memset(x.digits + x.count, '0', DigitLine::trail);
}

void load_decimal(DigitLine& x, const Decimal& d) {
  load_zero(x);
  x.count = std::clamp(d.count, 0, max_digits);
  std::memcpy(x.digits, d.digits, static_cast<std::size_t>(x.count));
  x.exponent = d.exponent;
}

// Keeps the first `keep` digits (keep may be zero or negative), rounding half
// away from zero on the first digit dropped; the digits dropped become zeros.
void round_to(DigitLine& x, int keep) {
  if (keep >= x.count) return;
  const bool up = keep >= 0 && x.digits[keep] >= '5';
  keep = std::max(keep, 0);
  std::memset(x.digits + keep, '0', max_digits);
  x.count = keep;
  // The carry runs through nines; the zero before d1 stops it.
  char* last = x.digits + keep - 1;
  *last = static_cast<char>(*last + (up ? 1 : 0));
  while (*last > '9') {
    *last-- = '0';
    ++*last;
  }
  if (x.digits[-1] != '0') {  // a new first digit: 0.999 becomes 0.1 x 10
    --x.digits;
    ++x.count;
    ++x.exponent;
  }
}

char digit_at(const DigitLine& x, int k) {
  return k >= 0 && k < x.count ? x.digits[k] : '0';
}

// Writes the exponent part of Ew.d: E, sign and two digits, or beyond 99
// the sign and three digits.
void put_exponent(char* p, int exponent) {
  const int magnitude = std::abs(exponent);
  if (magnitude <= 99) *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  if (magnitude > 99) *p++ = static_cast<char>('0' + magnitude / 100);
  *p++ = static_cast<char>('0' + magnitude / 10 % 10);
  *p = static_cast<char>('0' + magnitude % 10);
}

// A right-justified field being laid out; the number goes at its end.
class Field {
 public:
  Field(std::string& out, int width, int length) : out_(out), width_(width), length_(length) {}

  bool is_short() const { return length_ <= short_number; }

  // The first character of the number, with room for block copies of
  // short_number characters anywhere in it.
  char* short_number_start() {
    std::memset(block_, ' ', short_number);
    return block_ + short_number - length_;
  }
  void append_short() {
    const int shown = std::min(width_, short_number);
    if (width_ > shown) out_.append(static_cast<std::size_t>(width_ - shown), ' ');
    out_.append(block_ + short_number - shown, static_cast<std::size_t>(shown));
  }

  // The first character of the number, written straight into out.
  char* long_number_start() {
    const std::size_t old = out_.size();
    out_.append(static_cast<std::size_t>(width_), ' ');
    return out_.data() + old + (width_ - length_);
  }

 private:
  std::string& out_;
  int width_;
  int length_;
  char block_[2 * short_number];
};

void fill(std::string& out, int width, char c) {
  out.append(static_cast<std::size_t>(width), c);
}

// NaN and infinity: an asterisk and the tag, padded on the left with asterisks.
bool edit_special(float value, int width, std::string& out) {
  if (std::isfinite(value)) return false;
  const char* tag = std::isinf(value) ? "#INF" : (std::signbit(value) ? "#IND" : "#NAN");
  if (width < 5) {
    fill(out, width, '*');
  } else {
    fill(out, width - 4, '*');
    out.append(tag, 4);
  }
  return true;
}

void load_value(DigitLine& x, float value) {
  if (value == 0.0f) {
    load_zero(x);
  } else {
    load_shortest(x, std::fabs(value));
  }
}

// Fw.d of x, rounded to what the field shows.
void write_fixed(DigitLine& x, bool negative, int width, int digits, std::string& out) {
  round_to(x, std::min(x.exponent + digits, max_significant));
  const bool minus = negative && x.count > 0;
  const int exponent = x.count > 0 ? x.exponent : 0;
  const int integer_digits = std::max(exponent, 0);
  const int length = (minus ? 1 : 0) + integer_digits + 1 + digits;
  if (length > width) {
    fill(out, width, '*');
    return;
  }
  Field field(out, width, length);
  if (field.is_short()) {
    // Each copy brings along digits the next write covers or the field
    // does not show; rounding left no digit past the last decimal.
    char* p = field.short_number_start();
    *p = '-';
    p += minus ? 1 : 0;
    std::memcpy(p, x.digits, short_number);
    p += integer_digits;
    *p++ = '.';
    std::memcpy(p, x.digits + exponent, short_number);
    field.append_short();
    return;
  }
  char* p = field.long_number_start();
  if (minus) *p++ = '-';
  for (int k = 0; k < integer_digits; ++k) *p++ = digit_at(x, k);
  *p++ = '.';
  for (int k = 0; k < digits; ++k) *p++ = digit_at(x, exponent + k);
}

// Ew.d of x, rounded to what the field shows.
void write_exponent(DigitLine& x, bool negative, int width, int digits, std::string& out) {
  round_to(x, std::min(digits, max_significant));
  const bool minus = negative && x.count > 0;
  const int exponent = x.count > 0 ? x.exponent : 0;
  const int length = (minus ? 1 : 0) + 1 + digits + 4;
  if (std::abs(exponent) > 999 || length > width) {
    fill(out, width, '*');
    return;
  }
  Field field(out, width, length);
  if (field.is_short()) {
    char* p = field.short_number_start();
    *p = '-';
    p += minus ? 1 : 0;
    *p++ = '.';
    std::memcpy(p, x.digits, short_number);  // rounding left at most `digits` digits
    put_exponent(p + digits, exponent);
    field.append_short();
    return;
  }
  char* p = field.long_number_start();
  if (minus) *p++ = '-';
  *p++ = '.';
  for (int k = 0; k < digits; ++k) *p++ = digit_at(x, k);
  put_exponent(p, exponent);
}

}  // namespace

Decimal to_decimal(float value) {
  Decimal x;
  x.negative = std::signbit(value);
  if (value == 0.0f) return x;
  DigitLine line;
  load_shortest(line, std::fabs(value));
  x.count = line.count;
  std::memcpy(x.digits, line.digits, static_cast<std::size_t>(x.count));
  x.exponent = line.exponent;
  while (x.count > 1 && x.digits[x.count - 1] == '0') --x.count;
  return x;
}

void round_digits(Decimal& x, int keep) {
  if (keep >= x.count) return;
  DigitLine line;
  load_decimal(line, x);
  round_to(line, keep);
  x.count = line.count;
  std::memcpy(x.digits, line.digits, static_cast<std::size_t>(x.count));
  x.exponent = line.exponent;
  while (x.count > 0 && x.digits[x.count - 1] == '0') --x.count;
}

void edit_fixed(float value, int width, int digits, std::string& out) {
  if (edit_special(value, width, out)) return;
  DigitLine x;
  load_value(x, value);
  write_fixed(x, std::signbit(value), width, digits, out);
}

void edit_exponent(float value, int width, int digits, std::string& out) {
  if (edit_special(value, width, out)) return;
  DigitLine x;
  load_value(x, value);
  write_exponent(x, std::signbit(value), width, digits, out);
}

void edit_exponent(Decimal x, int width, int digits, std::string& out) {
  DigitLine line;
  load_decimal(line, x);
  write_exponent(line, x.negative, width, digits, out);
}

}  // namespace fmtio
