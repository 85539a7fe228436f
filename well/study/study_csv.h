// Text of the study's CSV files (RFC 4180): fields quoted where needed and
// numbers as the shortest decimal that reads back to the same double (the
// crossing times, computed, with the decimals of windows.csv).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace well::study {

// Records end in CR LF, as in horizons.csv and windows.csv.
inline constexpr const char* csv_line_end = "\r\n";

void append_field(std::string& out, std::string_view text);
void append_number(std::string& out, double value);
void append_number(std::string& out, std::optional<double> value);  // empty when none

}  // namespace well::study
