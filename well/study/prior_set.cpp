#include "well/study/prior_set.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "text/number_text.h"
#include "well/inference/distribution_text.h"
#include "well/model/well_model.h"

namespace well::study {

namespace {

// How a refusal names where the prior was given: the option, or the well
// file's line and its statement ("line 12: prior").
std::string named_as(int line) {
  return line == 0 ? std::string("--prior") : "line " + std::to_string(line) + ": prior";
}

// The prior of one parameter from its name and its distribution's text;
// the refusal carries `status` (1 for a line of the file, 2 for an
// option) and begins with `origin`.
std::variant<Prior, StudyError> read_prior(std::string_view name, std::string_view distribution,
                                           const std::string& origin, int line) {
  const int status = line == 0 ? 2 : 1;
  auto parameter = parse_parameter(name, named_as(line));
  if (auto* error = std::get_if<StudyError>(&parameter))
    return StudyError{status, std::move(error->message)};
  auto parsed = inference::parse_distribution(distribution);
  if (auto* error = std::get_if<std::string>(&parsed))
    return StudyError{status, origin + ": " + *error};
  Prior prior;
  prior.parameter = std::get<StudyParameter>(parameter);
  prior.distribution = std::get<inference::Distribution>(std::move(parsed));
  prior.origin = origin;
  return prior;
}

}  // namespace

std::variant<Prior, StudyError> parse_prior_option(std::string_view text) {
  const std::string origin = "--prior " + std::string(text);
  const auto eq = text.find('=');
  if (eq == std::string_view::npos)
    return StudyError{2, origin + ": expected NAME=DISTRIBUTION, e.g. surface=uniform(2,8)"};
  return read_prior(text.substr(0, eq), text.substr(eq + 1), origin, 0);
}

std::variant<std::vector<Prior>, StudyError> resolve_priors(std::span<const Prior> options,
                                                            const WellFile& file) {
  std::vector<Prior> priors;
  for (const PriorStatement& statement : file.priors) {
    const std::string origin = "line " + std::to_string(statement.line);
    auto prior = read_prior(statement.name, statement.distribution, origin, statement.line);
    if (auto* error = std::get_if<StudyError>(&prior)) return *error;
    Prior& p = std::get<Prior>(prior);
    p.line = statement.line;
    priors.push_back(std::move(p));
  }
  for (const Prior& option : options) {
    const auto same = std::find_if(priors.begin(), priors.end(),
                                   [&](const Prior& p) { return p.parameter == option.parameter; });
    if (same != priors.end() && same->line == 0)
      return StudyError{2, option.origin + ": " + parameter_name(option.parameter) +
                               " has a prior already (" + same->origin + ")"};
    if (same != priors.end()) {
      *same = option;
    } else {
      priors.push_back(option);
    }
  }
  for (Prior& prior : priors) {
    const int status = prior.line == 0 ? 2 : 1;
    const std::string where = prior.line == 0 ? prior.origin : prior.origin + ", prior";
    if (auto error = check_parameter(prior.parameter, file, named_as(prior.line))) return *error;
    const ValueBounds meaning = meaningful_bounds(prior.parameter);
    // A bound the parameter may not take itself (a factor of 0): no value
    // of a bounded distribution may lie on it, and the few draws of a
    // normal beyond it are put just inside. A lognormal's lowest value, 0,
    // is the end of its support that it never takes.
    const bool reaches_lowest = !std::holds_alternative<inference::LogNormal>(prior.distribution);
    if (meaning.low_open && reaches_lowest &&
        std::isfinite(inference::lowest(prior.distribution)) &&
        inference::lowest(prior.distribution) <= meaning.low)
      return StudyError{status, where + " " + parameter_name(prior.parameter) + ": " +
                                    inference::distribution_text(prior.distribution) + " reaches " +
                                    text::shortest_text(meaning.low) + ", and the " +
                                    describe_parameter(prior.parameter) + " must be above it"};
    // The values the well takes: an erosion no thinner than the units the
    // file's removes entirely, and no thicker than what it can take.
    const double least = least_accepted(prior.parameter, file);
    prior.low = meaning.low_open ? std::nextafter(least, meaning.high) : least;
    prior.high = std::min(meaning.high, greatest_accepted(prior.parameter, file));
    if (auto fault = inference::check_support(prior.distribution, least, prior.high)) {
      std::string message = where + " " + parameter_name(prior.parameter) + ": " + *fault;
      // A distribution refused by an erosion's least alone: the model's
      // reason, the units the file's erosion removes entirely.
      const bool below_least =
          least > meaning.low &&
          !inference::check_support(prior.distribution, meaning.low, prior.high);
      ModelOptions at_zero;
      apply_value(prior.parameter, meaning.low, at_zero);
      if (const auto why = below_least ? check_options(file, at_zero) : std::nullopt)
        message += "; " + why->message;
      return StudyError{status, message};
    }
  }
  return priors;
}

double prior_value(const Prior& prior, double p) {
  return inference::quantile_within(prior.distribution, p, prior.low, prior.high);
}

std::vector<StudyParameter> prior_parameters(std::span<const Prior> priors) {
  std::vector<StudyParameter> parameters;
  for (const Prior& prior : priors) parameters.push_back(prior.parameter);
  return parameters;
}

}  // namespace well::study
