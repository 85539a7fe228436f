// Comma-separated values (RFC 4180) as the programs' CSV files hold them:
// records ended by CR LF, fields separated by commas, a field in double
// quotes, its quotes doubled, only where it holds a comma, a quote or a
// line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The end of every record written.
inline constexpr std::string_view csv_line_end = "\r\n";

// The field as it must be written: quoted, its quotes doubled, when it holds
// a comma, a quote, a carriage return or a line feed; as it is otherwise.
std::string csv_field(std::string_view text);

// The same, added to the end of out.
void append_csv_field(std::string& out, std::string_view text);

// The fields of one record on one line. nullopt when a quoted field is not
// closed, or text follows its closing quote.
std::optional<std::vector<std::string>> split_csv_record(std::string_view line);

}  // namespace text
