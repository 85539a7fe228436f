// The three files of a run of burial read back line by line, each line
// matched against the records burial writes into that file, through the
// formats it writes them with (run_files.h, phase_table.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace burial {

enum class LineKind {
  record,     // BURIAL.DAT, MATURE.DAT: a time and a value (depth, TTI)
  title,      // MONI.DAT, line 1: a blank and the title
  title_end,  // MONI.DAT, line 2: empty
  separator,  // MONI.DAT: the row of asterisks around a report
  report,     // MONI.DAT: the report that opens a phase, and its time
  phase,      // MONI.DAT: a line of a phase: the TTI and the time
  unknown,    // none of these, where it stands
};

struct RunLine {
  int number = 0;         // from 1
  std::string_view text;  // without its line end (LF, and a CR before it)
  bool crlf = false;      // ended by CR (LF), as burial ends every record
  bool last = false;      // the last line of its file
  LineKind kind = LineKind::unknown;
  std::size_t phase = 0;   // report, phase: its row of phase_table
  std::string_view time;   // record, report, phase: the time field
  std::string_view value;  // record: the depth or the TTI; phase: the TTI
};

struct RunFile {
  std::string_view name;
  std::vector<RunLine> lines;  // none when the file is empty
};

struct RunFiles {
  RunFile burial, mature, moni;
};

// The texts of the three files, which the lines point into.
struct RunTexts {
  std::string_view burial, mature, moni;
};

RunFiles read_run_files(const RunTexts& texts);

// A record of BURIAL.DAT or MATURE.DAT whose two fields are numbers (a
// field of asterisks, a value too wide or not finite, is none).
struct RunPoint {
  double time_ma;
  double value;  // km, TTI
};
std::vector<RunPoint> run_points(const RunFile& file);

// The project's title: the first line of MONI.DAT without the blank before
// it and the blanks after it.
std::string run_title(const RunFiles& files);

}  // namespace burial
