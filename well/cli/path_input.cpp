/*
 * Parses a time-temperature CSV held in memory, one line at a time, into a single horizon. Each
 * kept line is split into fields, and the first must be the header; later ones become numbers, are
 * checked against physical limits and the time order, and are then appended. The first fault ends
 * the parse with a data error, so a returned horizon has at least one point and times that never
 * increase.
 */
#include "well/cli/path_input.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/cli/input_error.h"
#include "well/cli/read_text_file.h"
#include "well/maturity/easy_ro_kinetics.h"
#include "well/model/file_text.h"

namespace well {

namespace {

// The order is the order of the fields: it checks the header, and its index names the field in
// messages.
constexpr std::array<std::string_view, 2> columns = {"time_ma", "temperature_c"};

// Times are Ma before present, none older than the Earth (4,540 Ma, G. B.
// Dalrymple 2001, Geological Society of London Special Publications 190,
// 205-221; rounded up).
constexpr double oldest_time_ma = 4600.0;

// Strips blanks and tabs at both ends; std::from_chars skips no leading blanks, so " 12" would
// fail without this.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Gives a message its prefix, such as "path.csv:3: ".
std::string where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

// A field as a finite number; the whole field must be the number.
double field_number(const std::string& file, int line, std::size_t column, std::string_view text) {
  const std::string_view value = trimmed(text);
  double number = 0.0;
  const char* end = value.data() + value.size();
  const auto result = std::from_chars(value.data(), end, number);
  const std::string field =
      "field " + std::to_string(column + 1) + " (" + std::string(columns[column]) + "): ";
  // Tested before the conversion result, which would call an empty field "not a number".
  if (value.empty()) data_error(where(file, line) + field + "empty");
  // A value such as 1e999 has the form of a number but fits no double, so it gets its own message.
  if (result.ec == std::errc::result_out_of_range) {
    data_error(where(file, line) + field + "\"" + std::string(value) + "\" is out of range");
  }
  // The end test refuses "12abc", where the conversion stops after 12; the finite test refuses
  // "inf" and "nan", which std::from_chars accepts.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
    data_error(where(file, line) + field + "\"" + std::string(value) + "\" is not a number");
  }
  return number;
}

std::vector<std::string> record_fields(const std::string& file, int line, std::string_view text) {
  std::optional<std::vector<std::string>> fields = text::split_csv_record(text);
  if (!fields) data_error(where(file, line) + "a quoted field is not closed properly");
  return std::move(*fields);
}

void check_header(const std::string& file, int line, std::string_view text) {
  const std::vector<std::string> fields = record_fields(file, line, text);
  // The count is compared first, and the loop runs only while it holds, so fields[i] stays in
  // range.
  bool right = fields.size() == columns.size();
  for (std::size_t i = 0; right && i < columns.size(); ++i)
    right = trimmed(fields[i]) == columns[i];
  if (!right) {
    data_error(where(file, line) + "the header must be time_ma,temperature_c, not \"" +
               std::string(text) + "\"");
  }
}

}  // namespace

Horizon parse_path_csv(std::string_view text, const std::string& file) {
  // A byte order mark left in place would become part of the first field and make the header fail
  // to match.
  text = without_byte_order_mark(text);
  Horizon horizon{
      .name = "path", .path = {}, .depth_km = {}, .precision = Precision::double_precision};
  bool header_seen = false;
  int line_number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a final newline, end is npos and substr takes all that remains, so the last line is
    // still read.
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Counted before comments and empty lines are skipped, so the number in a message is the
    // line's place in the file.
    ++line_number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
    if (!header_seen) {
      check_header(file, line_number, line);
      header_seen = true;
      continue;
    }
    const std::vector<std::string> fields = record_fields(file, line_number, line);
    if (fields.size() != columns.size()) {
      data_error(where(file, line_number) + std::to_string(fields.size()) +
                 (fields.size() == 1 ? " field" : " fields") +
                 " where time_ma,temperature_c are 2");
    }
    const PathPoint point{.time_ma = field_number(file, line_number, 0, fields[0]),
                          .temperature_c = field_number(file, line_number, 1, fields[1])};
    if (point.time_ma < 0.0 || point.time_ma > oldest_time_ma) {
      data_error(where(file, line_number) + "field 1 (time_ma): " +
                 std::string(trimmed(fields[0])) + " Ma is not between the present (0) and " +
                 text::shortest_text(oldest_time_ma) + " Ma, before the Earth");
    }
    if (point.temperature_c < absolute_zero_c) {
      data_error(where(file, line_number) +
                 "field 2 (temperature_c): " + std::string(trimmed(fields[1])) +
                 " C is below absolute zero (" + text::shortest_text(absolute_zero_c) + " C)");
    }
    // Equal times pass, so 100, 50, 50 is accepted, while 60 after 50 is refused.
    if (!horizon.path.empty() && point.time_ma > horizon.path.back().time_ma) {
      data_error(
          where(file, line_number) + "field 1 (time_ma): " + std::string(trimmed(fields[0])) +
          " Ma is older than the point before (" +
          text::shortest_text(horizon.path.back().time_ma) + " Ma); the times run oldest first");
    }
    horizon.path.push_back(point);
    // An empty depth for each point keeps depth_km as long as the path, which the writers index
    // together.
    horizon.depth_km.emplace_back();
  }
  if (!header_seen) data_error(file + ": empty; the header time_ma,temperature_c is missing");
  if (horizon.path.empty()) data_error(file + ": no point after the header");
  return horizon;
}

Horizon read_path_input(const std::filesystem::path& file) {
  return parse_path_csv(read_text_file(file), file.string());
}

}  // namespace well
