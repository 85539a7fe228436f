#include "burial/files/run_lines.h"

#include <optional>

#include "burial/files/phase_table.h"
#include "burial/files/run_files.h"
#include "fmtio/record_fields.h"

namespace burial {

namespace {

// The lines of a text: each ended by LF but perhaps the last, a CR before
// the LF kept apart.
std::vector<RunLine> split_lines(std::string_view text) {
  std::vector<RunLine> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    RunLine entry;
    entry.number = static_cast<int>(lines.size()) + 1;
    entry.crlf = line.ends_with('\r');
    if (entry.crlf) line.remove_suffix(1);
    entry.text = line;
    lines.push_back(entry);
  }
  if (!lines.empty()) lines.back().last = true;
  return lines;
}

// The formats of the records, parsed once for the three files.
struct RecordFormats {
  fmtio::Format burial{burial_record_format};
  fmtio::Format mature{mature_record_format};
  fmtio::Format separator{phase_separator_format};
  std::vector<fmtio::Format> report, phase;  // one per row of phase_table

  RecordFormats() {
    for (const PhaseEntry& entry : phase_table) {
      report.emplace_back(entry.report_format);
      phase.emplace_back(entry.phase_format);
    }
  }
};

// A record of two fields, time first.
void read_record(RunLine& line, const fmtio::Format& format) {
  const auto fields = fmtio::record_fields(format, line.text);
  if (!fields || fields->size() != 2) return;
  line.kind = LineKind::record;
  line.time = (*fields)[0];
  line.value = (*fields)[1];
}

// A line of the phase log, after the title and the empty line.
void read_log_line(RunLine& line, const RecordFormats& formats) {
  if (fmtio::record_fields(formats.separator, line.text)) {
    line.kind = LineKind::separator;
    return;
  }
  for (std::size_t i = 0; i < phase_table.size(); ++i) {
    if (const auto fields = fmtio::record_fields(formats.report[i], line.text)) {
      line.kind = LineKind::report;
      line.phase = i;
      line.time = fields->at(0);
      return;
    }
    if (const auto fields = fmtio::record_fields(formats.phase[i], line.text)) {
      line.kind = LineKind::phase;
      line.phase = i;
      line.value = fields->at(0);
      line.time = fields->at(1);
      return;
    }
  }
}

void read_moni_line(RunLine& line, const RecordFormats& formats) {
  if (line.number == 1) {
    // As burial writes it, a blank and the title padded to 72 bytes; any
    // title after the blank is read.
    if (line.text.starts_with(' ')) line.kind = LineKind::title;
  } else if (line.number == 2) {
    if (line.text.empty()) line.kind = LineKind::title_end;
  } else {
    read_log_line(line, formats);
  }
}

}  // namespace

RunFiles read_run_files(const RunTexts& texts) {
  const RecordFormats formats;
  RunFiles files{{burial_file_name, split_lines(texts.burial)},
                 {mature_file_name, split_lines(texts.mature)},
                 {moni_file_name, split_lines(texts.moni)}};
  for (RunLine& line : files.burial.lines) read_record(line, formats.burial);
  for (RunLine& line : files.mature.lines) read_record(line, formats.mature);
  for (RunLine& line : files.moni.lines) read_moni_line(line, formats);
  return files;
}

std::vector<RunPoint> run_points(const RunFile& file) {
  std::vector<RunPoint> points;
  for (const RunLine& line : file.lines) {
    if (line.kind != LineKind::record) continue;
    const fmtio::FieldValue time = fmtio::field_value(line.time);
    const fmtio::FieldValue value = fmtio::field_value(line.value);
    if (time.kind == fmtio::FieldValue::Kind::number &&
        value.kind == fmtio::FieldValue::Kind::number)
      points.push_back({time.value, value.value});
  }
  return points;
}

std::string run_title(const RunFiles& files) {
  if (files.moni.lines.empty()) return {};
  std::string_view title = files.moni.lines.front().text;
  if (title.starts_with(' ')) title.remove_prefix(1);
  const std::size_t end = title.find_last_not_of(' ');
  return std::string(title.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace burial
