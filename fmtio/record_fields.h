// A record read back by the FORMAT it was written with: the line matched
// against the format's literals, skips and field widths, and each F and E
// field as write_formatted edits a 32-bit real (number_edit.h): a number
// right-justified in its field, or the asterisks of a value that does not
// fit, of an infinity or of a NaN.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "fmtio/fmtio.h"

namespace fmtio {

// The text of each data field of the record, in the order of the format's
// data descriptors (one pass of the format, as write_formatted makes it
// when it has an item for each), or nullopt when the record is not one
// the format writes. The record is one line without its line end; a
// format of more than one record (a slash) matches none. An A field is
// any text of exactly its width (an A without a width matches none).
std::optional<std::vector<std::string_view>> record_fields(const Format& format,
                                                           std::string_view record);

// What an F or E field that record_fields gave holds.
struct FieldValue {
  enum class Kind {
    number,        // value holds it
    too_wide,      // asterisks only: the value did not fit the field
    infinity,      // asterisks and #INF
    not_a_number,  // asterisks and #NAN (#IND: a NaN with its sign bit set)
  };
  Kind kind = Kind::not_a_number;
  double value = 0;
};
FieldValue field_value(std::string_view field);

}  // namespace fmtio
