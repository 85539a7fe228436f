// read_list: list-directed READ of 32-bit reals.
#include "fmtio/error_codes.h"
#include "fmtio/list_value.h"
#include "fmtio/record_io.h"

namespace fmtio {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool ends_value(char c) {
  return is_blank(c) || c == ',' || c == '/';
}

// Out-of-range values share the code of malformed numbers; only a misplaced asterisk is reported
// apart.
ErrorCode code_for(ValueStatus status) {
  return status == ValueStatus::asterisk ? error_code::list_asterisk : error_code::not_a_number;
}

}  // namespace

// Items are stored as they are read, so those filled before an error or the end of input keep
// their new values. A record is read even when items is empty.
ReadOutcome read_list(Io& io, int unit, std::span<float* const> items, Branches branches) {
  Unit& u = unit_for_read(io, unit);
  Io::State& s = io.state();
  std::string& line = s.line;
  auto at_end = [&]() {
    end_record_read(s, u);
    if (!branches.on_end) error_report(io, error_code::end_of_file, u.name);
    return ReadOutcome::end;
  };
  if (!begin_record_read(io, u, line)) return at_end();

  auto item = items.begin();
  std::size_t pos = 0;
  bool after_value = false;  // a comma now separates, it is no empty value
  while (item != items.end()) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos == line.size()) {
      // Values may continue over several records and blank lines are passed over. after_value
      // survives the change of line, so "1" followed by a line ",2" reads 1 and 2.
      if (!next_record(io, u, line)) return at_end();
      pos = 0;
      continue;
    }
    const char c = line[pos];
    if (c == '/') break;
    if (c == ',') {
      ++pos;
      // In "1,,3" the first comma closes the 1 and the second skips an item, so 3 goes to the
      // third.
      if (after_value) {
        after_value = false;
      } else {
        ++item;  // empty value: the item keeps its value
      }
      continue;
    }
    const std::size_t begin = pos;
    while (pos < line.size() && !ends_value(line[pos])) ++pos;
    const ListValue v = parse_list_value(std::string_view(line).substr(begin, pos - begin));
    if (v.status != ValueStatus::ok) {
      end_record_read(s, u);
      if (!branches.on_error) error_report(io, code_for(v.status), u.name);
      return ReadOutcome::error;
    }
    // A repeat count beyond the remaining items is cut off. A null value still advances: "2*,7"
    // leaves two items alone and stores 7 in the third.
    for (int r = 0; r < v.repeat && item != items.end(); ++r, ++item) {
      if (!v.null) **item = v.value;
    }
    after_value = true;
  }
  end_record_read(s, u);
  return ReadOutcome::ok;
}

int last_line_number(const Io& io, int unit) {
  if (unit < 0 || unit > max_unit) return 0;
  return io.state().units[static_cast<std::size_t>(unit)].line_number;
}

}  // namespace fmtio
