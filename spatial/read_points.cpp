#include "spatial/read_points.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "text/terminal_text.h"

namespace spatial {
namespace {

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == ',';
}

// The fields of a line between separators (runs of blanks, tabs and commas).
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_separator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !is_separator(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

struct Parsed {
  enum class Kind { number, not_number, out_of_range } kind;
  double value;
};

// The number a whole field spells (a leading '+' allowed).
Parsed parse_number(std::string_view field) {
  if (field.size() > 1 && field[0] == '+' && field[1] != '-' && field[1] != '+')
    field.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (end != field.data() + field.size()) return {Parsed::Kind::not_number, 0};
  if (error == std::errc::result_out_of_range) return {Parsed::Kind::out_of_range, 0};
  if (error != std::errc{}) return {Parsed::Kind::not_number, 0};
  return {Parsed::Kind::number, value};
}

// A field as the reason quotes it: long fields cut short, and what is no
// text for a terminal escaped.
std::string quoted(std::string_view field) {
  constexpr std::size_t shown = 24;
  const std::size_t cut = text::cut_point(field, shown);
  return "'" + text::terminal_text(field.substr(0, cut)) + (cut < field.size() ? "...'" : "'");
}

std::string count_reason(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " value" : " values");
}

}  // namespace

// The largest magnitudes that are mapped. Values (z): far beyond any
// survey's (metres, feet, grades), and small enough that their squares and
// the sums of squares over every point of a file stay finite. Coordinates
// (x, y): every length is worked out on coordinates divided by a power of
// two near their extent (spatial/frame.h), so only their differences, the
// sides of their box and the sums of a file's coordinates must stay finite;
// 1e300 leaves a factor of 1e8 for them. Beyond, the line is left out.
constexpr double largest_value = 1e30;
constexpr double largest_coordinate = 1e300;

PointFile read_points(std::string_view text) {
  PointFile file;
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  bool seen_content = false;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const std::vector<std::string_view> fields = split_fields(line);
    if (fields.empty()) continue;

    std::array<double, 3> values{};
    std::optional<std::string> reason;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const Parsed parsed = parse_number(fields[i]);
      if (parsed.kind == Parsed::Kind::not_number) {
        if (!reason) reason = "not a number: " + quoted(fields[i]);
        continue;
      }
      ++numbers;
      if (parsed.kind == Parsed::Kind::out_of_range) {
        if (!reason) reason = "number out of range: " + quoted(fields[i]);
      } else if (!std::isfinite(parsed.value)) {
        if (!reason) reason = "not a finite number: " + quoted(fields[i]);
      } else if (i < 2 && std::fabs(parsed.value) > largest_coordinate) {
        if (!reason)
          reason = "number too large to map: " + quoted(fields[i]) + " (a coordinate beyond 1e300)";
      } else if (i >= 2 && std::fabs(parsed.value) > largest_value) {
        if (!reason) reason = "number too large to map: " + quoted(fields[i]) + " (beyond 1e30)";
      } else if (i < 3) {
        values[i] = parsed.value;
      }
    }
    const bool first = !seen_content;
    seen_content = true;
    if (first && numbers == 0) {
      file.header = true;
      continue;
    }
    if (!reason && fields.size() != 3) reason = count_reason(fields.size());
    if (reason) {
      file.skipped.push_back({number, std::move(*reason)});
      continue;
    }
    file.points.push_back({values[0], values[1], values[2]});
    file.point_line.push_back(number);
  }
  return file;
}

}  // namespace spatial
