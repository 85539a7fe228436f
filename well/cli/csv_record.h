// The fields of one CSV record (RFC 4180) on one line: separated by commas,
// a field in double quotes may hold commas and doubled quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace well {

// nullopt when a quoted field is not closed, or text follows its closing
// quote.
std::optional<std::vector<std::string>> split_csv_record(std::string_view line);

// The field as it must be written: quoted, its quotes doubled, when it holds
// a comma, a quote, a carriage return or a line feed; as it is otherwise.
std::string csv_field(std::string_view text);

}  // namespace well
