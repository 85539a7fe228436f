// The text of an ensemble's files: the rows of samples.csv and
// posterior.csv (one model a row: its parameters, misfit and outputs) and
// the percentiles of uncertainty.csv.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "well/model/calibration.h"
#include "well/study/model_outputs.h"
#include "well/study/study_parameter.h"

namespace well::study {

// The names of a row's outputs: "HORIZON:ro_easy_pct", "HORIZON:temperature_c",
// then "HORIZON:tti=15", "HORIZON:ro_easy_pct=0.55", ... (the time, Ma, each
// window threshold was reached), in the layout's order.
std::vector<std::string> output_names(const OutputLayout& layout);

// "NAME,...,misfit,OUTPUT,..." after `first` columns (e.g. "sample"), each
// field quoted as CSV needs, CRLF at the end.
std::string ensemble_header(std::string_view first, std::span<const StudyParameter> parameters,
                            const OutputLayout& layout);

// One row's fields after the caller's first ones: the parameters' values
// (shortest text), the misfit (empty when the well has no measurements or
// it is no number), today's Easy%Ro and temperature to 6 significant
// digits, the times to 4 decimals (empty when not reached); CRLF.
void append_ensemble_row(std::string& text, std::span<const double> values, const Misfit& misfit,
                         bool measured, std::span<const double> outputs);

// Percentiles of a column of draws: the 10th, 50th and 90th (10 % of the
// draws lie below P10), over the draws that are numbers; `reached` is
// their share of all draws (a window never reached in some draws).
struct ColumnSummary {
  std::string horizon;    // empty for a parameter or the misfit
  std::string quantity;   // ro_easy_pct, temperature_c, tti_time_ma, ro_easy_pct_time_ma, or a
                          // parameter's name, or misfit
  std::string threshold;  // the window threshold of a time, else empty
  double reached = 0;
  double p10 = 0, p50 = 0, p90 = 0;
};

inline constexpr const char* uncertainty_header = "horizon,quantity,threshold,reached,p10,p50,p90";

// The summaries of every parameter, the misfit (when measured) and every
// output, from columns of draws (column-major: parameters, misfit,
// outputs, each `draws` long). Reorders the columns.
std::vector<ColumnSummary> summarise_columns(std::span<const StudyParameter> parameters,
                                             bool measured, const OutputLayout& layout,
                                             std::vector<std::vector<float>>& columns);

std::string uncertainty_csv(const std::vector<ColumnSummary>& summaries);

}  // namespace well::study
