#include "burial/files/run_checks.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "burial/files/phase_table.h"
#include "fmtio/record_fields.h"

namespace burial {

namespace {

using Kind = fmtio::FieldValue::Kind;

// The last times of BURIAL.DAT and MATURE.DAT may differ by the rounding
// of the many pieces the maturation adds up to the last time of the
// history.
constexpr double end_tolerance_ma = 0.1;

// The TTI from which the monitor logs every piece (the first report opens
// at it), and how far a TTI of four digits (e15.4) may stand from it and
// still not tell on which side it lies.
constexpr double logged_from_tti = phase_table[0].report_low;
constexpr double tti_rounding = 0.01;

std::string_view trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// A time as the messages give it: "120.00 M.A.", or the field as it stands
// when it holds no number.
std::string when(std::string_view field) {
  const fmtio::FieldValue time = fmtio::field_value(field);
  if (time.kind != Kind::number) return std::string(trimmed(field));
  char text[48];
  std::snprintf(text, sizeof text, "%.2f M.A.", time.value);
  return text;
}

// What the lines of the three files show: the first and last record of
// each data file, MATURE.DAT's last TTI, the time of MONI.DAT's last log
// line.
struct Ends {
  std::string_view burial_first, burial_last;
  std::string_view mature_first, mature_last, mature_tti;
  std::string_view moni_last;
};

enum class Role { burial, mature, moni };

// What the line should be where it stands, when it is not; nullptr when
// it is. Notes the ends it shows.
const char* fault_of(Role role, const RunLine& line, Ends& ends) {
  switch (role) {
    case Role::burial:
    case Role::mature: {
      if (line.kind != LineKind::record)
        return role == Role::burial ? "a time-depth record" : "a time-TTI record";
      const bool burial = role == Role::burial;
      std::string_view& first = burial ? ends.burial_first : ends.mature_first;
      if (first.empty()) first = line.time;
      (burial ? ends.burial_last : ends.mature_last) = line.time;
      if (!burial) ends.mature_tti = line.value;
      return nullptr;
    }
    case Role::moni:
      break;
  }
  if (line.number == 1) return line.kind == LineKind::title ? nullptr : "the title line";
  if (line.number == 2)
    return line.kind == LineKind::title_end ? nullptr : "the empty line after the title";
  if (line.kind == LineKind::unknown) return "a line of the phase log";
  if (line.kind == LineKind::report || line.kind == LineKind::phase) ends.moni_last = line.time;
  return nullptr;
}

// The faults of one file's lines, the first of each kind. The last line
// of a file is known as such: one without CR LF was broken off, and says
// nothing of the records.
void check_lines(const RunFile& file, Role role, Ends& ends, std::vector<std::string>& problems) {
  const std::string name(file.name);
  bool without_crlf = false;
  bool unreadable = false;
  for (const RunLine& line : file.lines) {
    const std::string where = name + " line " + std::to_string(line.number);
    if (!line.crlf) {
      if (!without_crlf) {
        problems.push_back(line.last
                               ? name + " ends in a broken-off line (no CR LF after its last line)"
                               : where + " does not end with CR LF");
      }
      without_crlf = true;
      if (line.last) break;
    }
    const char* fault = fault_of(role, line, ends);
    if (fault != nullptr && !unreadable) problems.push_back(where + " is not " + fault);
    unreadable = unreadable || fault != nullptr;
  }
}

// How the files end against each other.
void check_ends(const Ends& ends, std::vector<std::string>& problems) {
  if (!ends.burial_first.empty() && !ends.mature_first.empty() &&
      trimmed(ends.burial_first) != trimmed(ends.mature_first))
    problems.push_back("BURIAL.DAT starts at " + when(ends.burial_first) + ", MATURE.DAT at " +
                       when(ends.mature_first));
  if (!ends.burial_last.empty() && !ends.mature_last.empty()) {
    const fmtio::FieldValue b = fmtio::field_value(ends.burial_last);
    const fmtio::FieldValue m = fmtio::field_value(ends.mature_last);
    const bool differ = b.kind == Kind::number && m.kind == Kind::number
                            ? std::fabs(b.value - m.value) > end_tolerance_ma
                            : trimmed(ends.burial_last) != trimmed(ends.mature_last);
    if (differ)
      problems.push_back("BURIAL.DAT ends at " + when(ends.burial_last) + ", MATURE.DAT at " +
                         when(ends.mature_last));
  }
  // The monitor logs every piece from TTI 14 on, the last one included; an
  // index that is not a number stops it.
  if (ends.mature_last.empty()) return;
  const fmtio::FieldValue tti = fmtio::field_value(ends.mature_tti);
  if (tti.kind == Kind::not_a_number) return;
  enum class Reached { yes, no, unknown };
  const Reached reached = tti.kind != Kind::number                     ? Reached::yes
                          : tti.value > logged_from_tti + tti_rounding ? Reached::yes
                          : tti.value < logged_from_tti - tti_rounding ? Reached::no
                                                                       : Reached::unknown;
  const std::string shown(trimmed(ends.mature_tti));
  char threshold[16];
  std::snprintf(threshold, sizeof threshold, "%g", logged_from_tti);
  if (!ends.moni_last.empty() && reached == Reached::no) {
    problems.push_back("MONI.DAT logs phases, but MATURE.DAT ends at TTI " + shown + ", below " +
                       threshold);
  } else if (ends.moni_last.empty() && reached == Reached::yes) {
    problems.push_back("MONI.DAT logs no phase, but MATURE.DAT reaches TTI " + shown);
  } else if (!ends.moni_last.empty() && trimmed(ends.moni_last) != trimmed(ends.mature_last)) {
    problems.push_back("MONI.DAT ends at " + when(ends.moni_last) + ", MATURE.DAT at " +
                       when(ends.mature_last));
  }
}

}  // namespace

std::vector<std::string> run_problems(const RunFiles& files, const RunTimes& times) {
  std::vector<std::string> problems;
  for (const RunFile* file : {&files.mature, &files.moni})
    if (file->lines.empty()) problems.push_back(std::string(file->name) + " is empty");
  for (const auto& [file, time] :
       {std::pair{&files.mature, times.mature}, std::pair{&files.moni, times.moni}}) {
    if (!times.burial || !time) continue;
    const std::int64_t newer = *times.burial - *time;
    if (newer > run_time_slack_s)
      problems.push_back("BURIAL.DAT is " + std::to_string(newer) + " s newer than " +
                         std::string(file->name) + ": a later run was broken off");
  }
  Ends ends;
  check_lines(files.burial, Role::burial, ends, problems);
  check_lines(files.mature, Role::mature, ends, problems);
  check_lines(files.moni, Role::moni, ends, problems);
  check_ends(ends, problems);
  return problems;
}

}  // namespace burial
