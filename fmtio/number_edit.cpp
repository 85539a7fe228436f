// Fw.d and Ew.d editing of 32-bit reals.
//
// A number (sign, digits, point, exponent) of at most 16 characters with at
// most 8 decimals (F) or 11 digits (E), which is every field the program
// writes, is edited with its digits in one 64-bit word, a byte each: they
// are rounded by word arithmetic and written to the field in whole words,
// with no loop over the digits and no character read back from memory.
// Other numbers, and NaN and infinity, go the long way (long_edit.cpp),
// which gives the same characters one at a time.
#include "fmtio/number_edit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fmtio/long_edit.h"

namespace fmtio {

namespace {

// A 32-bit real never shows more than this many significant digits.
constexpr int max_significant = 7;

// The longest number edited here, and the most decimals of an F field.
constexpr int max_length = 16;
constexpr int max_fixed_decimals = 8;

// Room past the field for the whole words written at its end.
constexpr int slack = 16;

constexpr std::uint64_t repeated(char c) {
  return 0x0101010101010101 * static_cast<unsigned char>(c);
}

// below[k]: bytes 0 to k - 1 set.
constexpr std::array<std::uint64_t, 9> below = [] {
  std::array<std::uint64_t, 9> masks{};
  for (int k = 1; k <= 8; ++k) masks[k] = masks[k - 1] << 8 | 0xff;
  return masks;
}();

// two_digits[n]: the characters of n from 0 to 99, the tens in the low byte.
constexpr std::array<std::uint16_t, 100> two_digits = [] {
  std::array<std::uint16_t, 100> pairs{};
  for (int n = 0; n < 100; ++n)
    pairs[n] = static_cast<std::uint16_t>(('0' + n / 10) | ('0' + n % 10) << 8);
  return pairs;
}();

constexpr std::uint64_t reverse_bytes(std::uint64_t v) {
  v = (v & 0x00ff00ff00ff00ff) << 8 | ((v >> 8) & 0x00ff00ff00ff00ff);
  v = (v & 0x0000ffff0000ffff) << 16 | ((v >> 16) & 0x0000ffff0000ffff);
  return v << 32 | v >> 32;
}

// Eight characters as a word, the first in the lowest byte.
std::uint64_t load(const char* p) {
  std::uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, p, 8);
  } else {
    for (int k = 0; k < 8; ++k) v |= std::uint64_t{static_cast<unsigned char>(p[k])} << (8 * k);
  }
  return v;
}

// The first n bytes of a word as characters, the lowest byte first.
void store(char* p, std::uint64_t v, int n) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &v, static_cast<std::size_t>(n));
  } else {
    for (int k = 0; k < n; ++k) p[k] = static_cast<char>(v >> (8 * k));
  }
}

// Digits d1 to d8 as values 0..9, d1 in the lowest byte: the value is
// 0.d1d2...d8 x 10^exponent, zero when all are 0 (exponent 0 then).
struct Digits {
  std::uint64_t values;
  int exponent;
};

// The shortest round-trip digits of a finite, non-zero magnitude, as
// to_chars writes them in scientific form ("d.ddde+XX", or "de+XX" for a
// single digit). Eight digits are enough: at most seven are kept and the
// next one decides the rounding.
[[gnu::always_inline]] inline Digits shortest_digits(float magnitude) {
  char text[32];
  std::memset(text, '0', 16);
  const char* const end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  // The decimal exponent of a float lies in -45..38: a sign and two digits.
  const char* const e = end - 4;
  const int power = (e[2] - '0') * 10 + (e[3] - '0');
  const int negative = e[1] == '-' ? 1 : 0;
  const int count = std::min(e == text + 1 ? 1 : static_cast<int>(e - text) - 1, 8);
  const std::uint64_t chars = load(text + 2) << 8 | static_cast<unsigned char>(text[0]);
  return Digits{(chars - repeated('0')) & below[count], (power ^ -negative) + negative + 1};
}

// Keeps the first `keep` digits (keep at most 7, perhaps zero or negative),
// rounding half away from zero on the first digit dropped. The carry runs
// through nines by plain addition: the digits are reversed, d1 the most
// significant, each biased by 0xf6 so that a 9 plus one wraps to zero and
// carries into the next; the top byte takes a carry out of d1.
[[gnu::always_inline]] inline Digits round_to(Digits x, int keep) {
  if (keep < 0) return Digits{0, 0};
  const bool up = ((x.values >> (8 * keep)) & 0xff) >= 5;
  const std::uint64_t reversed = reverse_bytes(x.values & below[keep]) >> 8;
  constexpr std::uint64_t bias = 0x00f6f6f6f6f6f6f6;
  const std::uint64_t sum = reversed + bias + (std::uint64_t{up} << (8 * (7 - keep)));
  const std::uint64_t unwrapped = ((sum & 0x0080808080808080) >> 7) * 0xff;
  // Byte 0: the carry out of d1; then the digits.
  const std::uint64_t rounded = reverse_bytes(sum - (bias & unwrapped));
  const bool carry = (rounded & 0xff) != 0;
  const std::uint64_t values = carry ? rounded : rounded >> 8;
  return Digits{values, values == 0 ? 0 : x.exponent + (carry ? 1 : 0)};
}

[[gnu::always_inline]] inline Digits rounded_value(float value, int digits, bool fixed) {
  if (value == 0.0f) return Digits{0, 0};
  const Digits s = shortest_digits(std::fabs(value));
  return round_to(s, std::min(fixed ? s.exponent + digits : digits, max_significant));
}

// A field of blanks appended with slack behind it, for whole-word stores
// that run past the number; the slack goes when the field is done.
class Field {
 public:
  Field(std::string& out, int width) : out_(out), old_(out.size()), width_(width) {
    out.append(static_cast<std::size_t>(width) + slack, ' ');
  }
  ~Field() { out_.resize(old_ + static_cast<std::size_t>(width_)); }
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  // Where a number of `length` characters starts.
  char* number(int length) { return out_.data() + old_ + (width_ - length); }

 private:
  std::string& out_;
  std::size_t old_;
  int width_;
};

// The sign, when there is one, at p; returns where the digits start.
char* sign(char* p, bool minus) {
  *p = '-';  // written over by the digits when there is no sign
  return p + (minus ? 1 : 0);
}

void fill(std::string& out, int width, char c) {
  out.append(static_cast<std::size_t>(width), c);
}

// NaN and infinity: an asterisk and the tag, padded on the left with asterisks.
[[gnu::cold]] void edit_special(float value, int width, std::string& out) {
  const char* tag = std::isinf(value) ? "#INF" : (std::signbit(value) ? "#IND" : "#NAN");
  if (width < 5) {
    fill(out, width, '*');
  } else {
    fill(out, width - 4, '*');
    out.append(tag, 4);
  }
}

// Appends the field and returns true, or appends nothing and returns false
// for a number beyond the limits above that fits its field.
bool edit_fixed_short(float value, int width, int digits, std::string& out) {
  const Digits x = rounded_value(value, digits, true);
  const bool minus = std::signbit(value) && x.values != 0;
  const int integer_digits = std::max(x.exponent, 0);
  const int length = (minus ? 1 : 0) + integer_digits + 1 + digits;
  if (length > width) {
    fill(out, width, '*');
    return true;
  }
  if (length > max_length || digits > max_fixed_decimals) return false;
  // The decimals are d(e+1) to d(e+8): the digits moved e places, by two
  // half shifts so that eight places clear them all.
  const int left = std::max(-x.exponent, 0);
  const int right = std::min(integer_digits, 8);
  const std::uint64_t decimals = (x.values >> (4 * right) >> (4 * right)) << (8 * left);
  Field field(out, width);
  char* p = sign(field.number(length), minus);
  store(p, x.values | repeated('0'), 8);  // the integer digits, and beyond
  store(p + 8, repeated('0'), 8);
  p += integer_digits;
  *p++ = '.';
  store(p, decimals | repeated('0'), 8);
  return true;
}

bool edit_exponent_short(float value, int width, int digits, std::string& out) {
  const Digits x = rounded_value(value, digits, false);
  const bool minus = std::signbit(value) && x.values != 0;
  const int length = (minus ? 1 : 0) + 1 + digits + 4;
  const int magnitude = std::abs(x.exponent);
  if (length > width) {
    fill(out, width, '*');
    return true;
  }
  if (length > max_length || magnitude > 99) return false;
  const std::uint64_t exponent = 'E' | (x.exponent < 0 ? '-' : '+') << 8 |
                                 std::uint64_t{two_digits[static_cast<std::size_t>(magnitude)]}
                                     << 16;
  Field field(out, width);
  char* p = sign(field.number(length), minus);
  *p++ = '.';
  store(p, x.values | repeated('0'), 8);
  store(p + 8, repeated('0'), 8);
  store(p + digits, exponent, 4);
  return true;
}

}  // namespace

void edit_fixed(float value, int width, int digits, std::string& out) {
  if (!std::isfinite(value)) {
    edit_special(value, width, out);
  } else if (!edit_fixed_short(value, width, digits, out)) {
    edit_fixed_long(value, width, digits, out);
  }
}

void edit_exponent(float value, int width, int digits, std::string& out) {
  if (!std::isfinite(value)) {
    edit_special(value, width, out);
  } else if (!edit_exponent_short(value, width, digits, out)) {
    edit_exponent_long(value, width, digits, out);
  }
}

}  // namespace fmtio
