/*
 * Turns one token of list input into a repeat count and a 32-bit real. parse_list_value strips a
 * leading count and hands the remainder to parse_real, which checks the syntax by hand, rewrites
 * forms that from_chars does not accept, and then converts. Failures come back as a status, and
 * the caller's float is written only on success.
 */
#include "fmtio/list_value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fmtio {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Classifies the failure by the character where scanning stopped; a token that simply ran out
// counts as not_a_number.
ValueStatus bad_at(std::string_view text, std::size_t k) {
  return k < text.size() && text[k] == '*' ? ValueStatus::asterisk : ValueStatus::not_a_number;
}

// Values whose digits read as out of range: overflow is an error, a value
// too small for a 32-bit real reads as that real's nearest value.
ValueStatus read_extreme(std::string_view normalized, float& value) {
  // strtof needs a terminating NUL, which a string_view does not promise.
  const std::string copy(normalized);
  const float v = std::strtof(copy.c_str(), nullptr);
  if (std::isinf(v)) return ValueStatus::out_of_range;
  value = v;
  return ValueStatus::ok;
}

}  // namespace

ValueStatus parse_real(std::string_view text, float& value) {
  std::size_t k = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (k < n && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  const std::size_t mantissa_begin = k;
  std::size_t mantissa_digits = 0;
  while (k < n && is_digit(text[k])) ++k, ++mantissa_digits;
  if (k < n && text[k] == '.') {
    ++k;
    while (k < n && is_digit(text[k])) ++k, ++mantissa_digits;
  }
  // At least one digit is required on either side of the point, so "5." and ".5" pass while "."
  // and "-" fail.
  if (mantissa_digits == 0) return bad_at(text, k);
  const std::size_t mantissa_end = k;
  bool exponent_negative = false;
  std::size_t exponent_begin = n;
  bool plain = true;  // already in the form from_chars reads
  if (k < n) {
    const char c = text[k];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      plain = c == 'E' || c == 'e';
      ++k;
      if (k < n && (text[k] == '+' || text[k] == '-')) exponent_negative = text[k++] == '-';
    } else if (c == '+' || c == '-') {
      plain = false;
      exponent_negative = text[k++] == '-';
    } else {
      return bad_at(text, k);
    }
    exponent_begin = k;
    while (k < n && is_digit(text[k])) ++k;
    // The exponent needs a digit and must reach the end of the token: "1E", "1E+" and "1E5x" are
    // all refused.
    if (k != n || k == exponent_begin) return bad_at(text, k);
  }

  // from_chars reads no leading '+', no D exponent and no bare exponent
  // sign; such a value is rewritten whole, however long its digits run.
  std::string rewritten;
  std::string_view normalized = text;
  // For example, "1.5-3" has mantissa "1.5" and a bare negative exponent and becomes "1.5e-3";
  // "+2D+4" becomes "2e4".
  if (!plain) {
    rewritten.reserve(n + 2);
    if (negative) rewritten.push_back('-');
    rewritten.append(text.substr(mantissa_begin, mantissa_end - mantissa_begin));
    if (exponent_begin < n) {
      rewritten.push_back('e');
      if (exponent_negative) rewritten.push_back('-');
      rewritten.append(text.substr(exponent_begin));
    }
    normalized = rewritten;
  } else if (mantissa_begin == 1 && text[0] == '+') {
    normalized.remove_prefix(1);
  }
  float v = 0.0f;
  const auto res = std::from_chars(normalized.data(), normalized.data() + normalized.size(), v);
  if (res.ec == std::errc::result_out_of_range) return read_extreme(normalized, value);
  if (res.ec != std::errc() || res.ptr != normalized.data() + normalized.size()) {
    return ValueStatus::not_a_number;
  }
  value = v;
  return ValueStatus::ok;
}

// Digits count as a repeat only if an asterisk follows directly, so "12" is parsed whole as a
// real. In "2*3*4" the count is 2 and parse_real then stops at the second asterisk, which gives
// the asterisk status.
ListValue parse_list_value(std::string_view token) {
  ListValue out;
  std::size_t k = 0;
  while (k < token.size() && is_digit(token[k])) ++k;
  if (k > 0 && k < token.size() && token[k] == '*') {
    int repeat = 0;
    const auto res = std::from_chars(token.data(), token.data() + k, repeat);
    // A count of zero, or one too large for int, is reported like a misplaced asterisk, so an ok
    // result has a repeat of at least 1.
    if (res.ec != std::errc() || repeat == 0) {
      out.status = ValueStatus::asterisk;
      return out;
    }
    out.repeat = repeat;
    token.remove_prefix(k + 1);
    if (token.empty()) {
      out.null = true;
      return out;
    }
  }
  out.status = parse_real(token, out.value);
  return out;
}

}  // namespace fmtio
