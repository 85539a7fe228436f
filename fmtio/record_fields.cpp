/*
 * Reads a written line back by walking its format: the cursor hands out nodes in turn, take cuts
 * each node's width from the rest of the record, and the node's kind decides what that piece must
 * look like. The first mismatch ends the walk without a result. field_value then interprets the
 * text of one numeric field. The fields are views into the caller's record, so they last only as
 * long as its characters do.
 */
#include "fmtio/record_fields.h"

#include <algorithm>
#include <charconv>

#include "fmtio/format_cursor.h"
#include "fmtio/format_parsed.h"

namespace fmtio {

namespace {

bool all_digits(std::string_view text) {
  // Empty text passes, which lets .2500 through with no integer part.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A value that does not fit its field, or is no finite number: asterisks
// filling the field, or asterisks and the tag (number_edit.cpp).
bool special(std::string_view field) {
  const std::size_t stars = field.find_first_not_of('*');
  if (stars == std::string_view::npos) return !field.empty();
  const std::string_view tag = field.substr(stars);
  // At least one asterisk must stand before the tag: *#INF passes, a bare #INF does not.
  return stars > 0 && (tag == "#INF" || tag == "#NAN" || tag == "#IND");
}

// The number of a field after its leading blanks and its minus sign.
std::string_view unsigned_part(std::string_view field) {
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  // Just one minus is passed over; a blank or second sign after it stays in the number and fails
  // the digit checks.
  return field.substr(start + (field[start] == '-' ? 1 : 0));
}

// Fw.d: digits, the point and d decimals ("120.00", ".2500").
bool fixed_field(std::string_view field, int decimals) {
  if (special(field)) return true;
  const std::string_view number = unsigned_part(field);
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return false;
  const std::string_view integer = number.substr(0, point);
  const std::string_view fraction = number.substr(point + 1);
  return all_digits(integer) && all_digits(fraction) &&
         fraction.size() == static_cast<std::size_t>(decimals) && number.size() > 1;
}

// Ew.d: the point, d digits, E, the sign and two digits (".1400E+03").
bool exponent_field(std::string_view field, int decimals) {
  if (special(field)) return true;
  const std::string_view number = unsigned_part(field);
  const auto d = static_cast<std::size_t>(decimals);
  // The size counts the point, d digits and four characters of exponent: .1400E+03 is 9 for d = 4.
  // It is tested first, which keeps the indexes after it in range.
  return number.size() == d + 5 && number[0] == '.' && all_digits(number.substr(1, d)) &&
         number[d + 1] == 'E' && (number[d + 2] == '+' || number[d + 2] == '-') &&
         all_digits(number.substr(d + 3));
}

}  // namespace

std::optional<std::vector<std::string_view>> record_fields(const Format& format,
                                                           std::string_view record) {
  const Format::Parsed& parsed = format.parsed();
  FormatCursor cursor(parsed);
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  // The next `width` characters of the record, when it has them.
  const auto take = [&](std::size_t width) -> std::optional<std::string_view> {
    // at never passes the end of the record, so the subtraction cannot wrap.
    if (record.size() - at < width) return std::nullopt;
    const std::string_view part = record.substr(at, width);
    at += width;
    return part;
  };
  for (const Node* node = cursor.next(); node != nullptr; node = cursor.next()) {
    switch (node->op) {
      case Op::literal: {
        const std::string_view literal(parsed.literals.data() + node->offset, node->length);
        // An empty optional equals no literal, so a record that is too short fails here as well.
        if (take(literal.size()) != literal) return std::nullopt;
        break;
      }
      case Op::skip: {
        const auto blanks = take(static_cast<std::size_t>(node->count));
        if (!blanks || blanks->find_first_not_of(' ') != std::string_view::npos)
          return std::nullopt;
        break;
      }
      case Op::slash:
        return std::nullopt;
      case Op::dollar:
        break;
      case Op::text:
      case Op::fixed:
      case Op::exponent: {
        if (node->width == 0) return std::nullopt;
        const auto field = take(static_cast<std::size_t>(node->width));
        if (!field) return std::nullopt;
        if (node->op == Op::fixed && !fixed_field(*field, node->digits)) return std::nullopt;
        if (node->op == Op::exponent && !exponent_field(*field, node->digits)) return std::nullopt;
        fields.push_back(*field);
        break;
      }
      case Op::group_open:
      case Op::group_close:
        break;  // the cursor expands groups itself
    }
  }
  // Characters left over after the last descriptor mean the format did not write this line.
  if (at != record.size()) return std::nullopt;
  return fields;
}

FieldValue field_value(std::string_view field) {
  if (field.find('*') != std::string_view::npos) {
    if (field.ends_with("#INF")) return {FieldValue::Kind::infinity, 0};
    if (field.ends_with("#NAN") || field.ends_with("#IND")) return {};
    return {FieldValue::Kind::too_wide, 0};
  }
  // from_chars does not skip leading blanks, and a right-justified number has them.
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::string_view number = field.substr(start);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars stops at the first character it cannot use, so without the test of end a field such
  // as 1.5X would count as 1.5. Whatever fails here is returned as not_a_number, as is a blank
  // field.
  if (error != std::errc() || end != number.data() + number.size()) return {};
  return {FieldValue::Kind::number, value};
}

}  // namespace fmtio
