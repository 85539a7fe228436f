/*
 * Turns ensembles of models into CSV text and reduces their columns to percentiles. The functions
 * are tied together by one column order: parameters, misfit, then for each horizon its Easy%Ro,
 * its temperature and one time for each threshold. The header, the rows and the summaries each
 * walk that order on their own, so a new output has to be added to all of them at the same place.
 * A missing value becomes an empty field, which keeps every row the same length.
 */
#include "well/study/ensemble_table.h"

#include <cmath>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/inference/percentiles.h"

namespace well::study {

namespace {

// Today's Easy%Ro and temperature: 6 significant digits, more than any
// measurement holds; the times as windows.csv gives them.
constexpr int present_digits = 6;

}  // namespace

std::vector<std::string> output_names(const OutputLayout& layout) {
  std::vector<std::string> names;
  names.reserve(layout.size());
  // Horizons are the outer loop and thresholds the inner one, so a horizon's outputs stand
  // together; append_ensemble_row relies on this to tell values of today from times.
  for (const std::string& horizon : layout.horizons) {
    names.push_back(horizon + ":ro_easy_pct");
    names.push_back(horizon + ":temperature_c");
    for (const Threshold& threshold : layout.thresholds)
      names.push_back(horizon + ":" + std::string(measure_name(threshold.measure)) + "=" +
                      text::shortest_text(threshold.value));
  }
  return names;
}

std::string ensemble_header(std::string_view first, std::span<const StudyParameter> parameters,
                            const OutputLayout& layout) {
  // `first` is copied as it stands, without quoting, so it may itself hold several comma-separated
  // names.
  std::string text(first);
  for (const StudyParameter& parameter : parameters) {
    text += ',';
    text::append_csv_field(text, parameter_name(parameter));
  }
  // The misfit column is present even for a well without measurements; its fields are then empty.
  text += ",misfit";
  for (const std::string& name : output_names(layout)) {
    text += ',';
    text::append_csv_field(text, name);
  }
  text += text::csv_line_end;
  return text;
}

void append_ensemble_row(std::string& text, std::span<const double> values, const Misfit& misfit,
                         bool measured, std::span<const double> outputs) {
  // Each field brings its own leading comma, so the caller must already have written the row's
  // first columns.
  for (const double value : values) {
    text += ',';
    text += text::shortest_text(value);
  }
  text += ',';
  if (measured && std::isfinite(misfit.combined)) text += text::shortest_text(misfit.combined);
  // The length of one horizon's group in the flat list of outputs. With four thresholds it would
  // be 6: outputs 6 and 7 are the second horizon's Easy%Ro and temperature, and 8 is its first
  // time. The count of window_thresholds() must therefore match the thresholds of the layout.
  const std::size_t per_horizon = 2 + window_thresholds().size();
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    text += ',';
    const double v = outputs[i];
    // The comma is already written, so skipping the number leaves an empty field and later columns
    // stay in place.
    if (std::isnan(v)) continue;
    text += i % per_horizon < 2 ? text::rounded_text(v, present_digits)
                                : text::fixed_text(v, crossing_decimals);
  }
  text += text::csv_line_end;
}

std::vector<ColumnSummary> summarise_columns(std::span<const StudyParameter> parameters,
                                             bool measured, const OutputLayout& layout,
                                             std::vector<std::vector<float>>& columns) {
  std::vector<ColumnSummary> out;
  std::vector<double> scratch;
  // Works on a copy in scratch, which also widens the floats to double and is reused from column
  // to column.
  const auto summary = [&](std::size_t column, ColumnSummary row) {
    const std::vector<float>& draws = columns[column];
    scratch.assign(draws.begin(), draws.end());
    const inference::Percentiles p = inference::p10_p50_p90(scratch);
    // The share counts only draws that are numbers: 150 times among 200 draws give 0.75. An empty
    // column gives 0 rather than a division by zero.
    row.reached =
        draws.empty() ? 0 : static_cast<double>(p.numbers) / static_cast<double>(draws.size());
    row.p10 = p.p10;
    row.p50 = p.p50;
    row.p90 = p.p90;
    out.push_back(std::move(row));
  };
  std::size_t column = 0;
  for (const StudyParameter& parameter : parameters)
    summary(column++, {"", parameter_name(parameter), "", 0, 0, 0, 0});
  if (measured) summary(column, {"", "misfit", "", 0, 0, 0, 0});
  // Steps over the misfit column even when it was not summarised, because it takes up its place
  // either way. Without this the outputs would be read one column off.
  ++column;
  for (const std::string& horizon : layout.horizons) {
    summary(column++, {horizon, "ro_easy_pct", "", 0, 0, 0, 0});
    summary(column++, {horizon, "temperature_c", "", 0, 0, 0, 0});
    for (const Threshold& threshold : layout.thresholds)
      summary(column++, {horizon, std::string(measure_name(threshold.measure)) + "_time_ma",
                         text::shortest_text(threshold.value), 0, 0, 0, 0});
  }
  return out;
}

std::string uncertainty_csv(const std::vector<ColumnSummary>& summaries) {
  std::string text = uncertainty_header;
  text += text::csv_line_end;
  for (const ColumnSummary& row : summaries) {
    text::append_csv_field(text, row.horizon);
    text += ',';
    text::append_csv_field(text, row.quantity);
    text += ',';
    text += row.threshold;
    text += ',';
    text += text::rounded_text(row.reached, 6);
    // A percentile without any numbers behind it is written as an empty field, not as "nan".
    for (const double p : {row.p10, row.p50, row.p90}) {
      text += ',';
      if (!std::isnan(p)) text += text::rounded_text(p, 6);
    }
    text += text::csv_line_end;
  }
  return text;
}

}  // namespace well::study
