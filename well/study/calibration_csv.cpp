/*
 * Builds the calibration table as one string in memory: the header, then a line per row in the
 * order given.
 */
#include "well/study/calibration_csv.h"

#include <cmath>
#include <optional>

#include "text/csv_record.h"
#include "text/number_text.h"

namespace well::study {

namespace {

// Writes the comma before looking at the value, so an absent, infinite or NaN number still holds
// its column as an empty field.
void append_number(std::string& text, std::optional<double> value) {
  text += ',';
  if (value && std::isfinite(*value)) text += text::shortest_text(*value);
}

}  // namespace

std::string_view measurement_kind_name(MeasurementKind kind) {
  switch (kind) {
    case MeasurementKind::ro:
      return "ro";
    case MeasurementKind::temperature:
      return "temperature";
    case MeasurementKind::bht:
      return "bht";
  }
  // Reached only by a value that is none of the kinds above; its field in the row is then empty.
  return {};
}

std::string calibration_csv(const WellFile& /*well: the rows' depths are in its units*/,
                            const std::vector<CalibrationRow>& rows, std::string_view model) {
  std::string text(calibration_csv_header);
  text += text::csv_line_end;
  for (const CalibrationRow& row : rows) {
    text::append_csv_field(text, model);
    text += ',';
    text += measurement_kind_name(row.kind);
    text += ',';
    text += std::to_string(row.line);
    // These calls must keep the order of calibration_csv_header, from depth to misfit.
    append_number(text, row.depth);
    append_number(text, row.measured);
    append_number(text, row.corrected);
    append_number(text, row.modelled);
    append_number(text, row.residual);
    append_number(text, row.sigma);
    append_number(text, row.misfit);
    text += text::csv_line_end;
  }
  return text;
}

}  // namespace well::study
