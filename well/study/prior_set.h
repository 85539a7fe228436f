// The priors of an ensemble: a distribution for each parameter that the
// samples or the chain vary, from the well file's prior lines and the
// command's --prior options (an option replaces the file's line for the
// same parameter).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "well/inference/distribution.h"
#include "well/model/well_file.h"
#include "well/study/study_parameter.h"

namespace well::study {

struct Prior {
  StudyParameter parameter;
  inference::Distribution distribution;
  // Where it was given: "--prior erosion:1=triangular(0,800,2000)" or
  // "line 12", for the messages.
  std::string origin;
  int line = 0;  // the well file's line, 0 for an option
  // The values the draws are kept within: what the parameter means and
  // what the well takes (least_accepted and greatest_accepted: an erosion
  // no thinner than the units the file's removes entirely).
  double low = 0;
  double high = 0;
};

// --prior NAME=DISTRIBUTION, read as far as it goes without the well (the
// name and the distribution's text); status 2 when it is wrong.
std::variant<Prior, StudyError> parse_prior_option(std::string_view text);

// The priors in force for the well: its prior lines, each replaced by an
// option of the same parameter, in the order of the file's lines, then the
// options' new parameters in their order. Each is checked against the well
// (the parameter exists: check_parameter) and against what the parameter
// means (a distribution whose support lies outside, say a triangular
// erosion below 0: inference::check_support). A fault of an option is
// status 2 naming it, of a line status 1 naming the line.
std::variant<std::vector<Prior>, StudyError> resolve_priors(std::span<const Prior> options,
                                                            const WellFile& file);

// The value of a prior's parameter at probability p (a design's uniform):
// the distribution's quantile within the prior's bounds.
double prior_value(const Prior& prior, double p);

// The parameters of a set of priors, in order.
std::vector<StudyParameter> prior_parameters(std::span<const Prior> priors);

}  // namespace well::study
