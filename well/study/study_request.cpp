/*
 * Turns the text of the study options into one StudyRequest and refuses requests that cannot run.
 * Each setter fills its own part of the request and returns an error or nothing; a refused value
 * leaves the request as it was. The first check_request weighs the options against each other
 * alone; the second holds the same request against a well, with ensemble_priors and check_fit
 * doing the closer tests. Errors built here carry status 2 for wrong options and status 1 for what
 * the well cannot meet.
 */
#include "well/study/study_request.h"

#include <charconv>
#include <string>
#include <utility>
#include <variant>

#include "text/number_text.h"
#include "well/inference/distribution.h"
#include "well/model/well_model.h"
#include "well/study/study_parameter.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

// The value an option's text gives, put into its place in the request; or
// the refusal.
template <class Value, class Place>
std::optional<StudyError> store(std::variant<Value, StudyError> parsed, Place& place) {
  // Returning before the assignment leaves the place untouched on a refusal.
  if (auto* error = std::get_if<StudyError>(&parsed)) return std::move(*error);
  // The place need not be a Value itself: when it is an optional, such as request.sweep, the
  // assignment also marks the option as given.
  place = std::get<Value>(std::move(parsed));
  return std::nullopt;
}

// The fit's parameters the well has, data to fit, and intervals whose
// every end the well can take: each erosion's low end no thinner than the
// units the file's removes entirely, its high end no thicker than there is,
// and more than one value between them. The erosions are checked each on
// its own: the file's thicknesses fix the units each removes, so that one
// erosion's thickness never changes what another may take.
std::optional<StudyError> check_fit(const std::vector<FitTarget>& fit, const WellFile& file) {
  // Gathers the names for the refusal below, which concerns the fit as a whole: a gradient and the
  // first erosion read "gradient,erosion:1".
  std::string names;
  for (const FitTarget& target : fit) {
    if (auto error = check_parameter(target.parameter, file, "--fit")) return error;
    names += (names.empty() ? "" : ",") + parameter_name(target.parameter);
  }
  if (measurement_count(file) == 0)
    return StudyError{1, "--fit " + names + ": the well has no measured %Ro or temperature to fit"};
  for (const FitTarget& target : fit) {
    // Only an erosion's interval is tried against the well; the other parameters pass with the
    // name check above.
    if (target.parameter.kind != StudyParameter::Kind::erosion) continue;
    // The ends depend on the target and the file together. The negated comparison that follows
    // refuses a NaN end as well as equal ends.
    const FitBounds bounds = fit_bounds(target, file);
    // An erosion that removes every unit laid down before it in the file
    // takes no other thickness: there is nothing to search.
    if (!(bounds.low < bounds.high))
      return StudyError{1, "--fit " + parameter_name(target.parameter) + ": the well takes " +
                               text::shortest_text(bounds.low) + " " +
                               parameter_unit(target.parameter, file) + " alone: erosion " +
                               std::to_string(target.parameter.index) +
                               " removes every unit laid down before it in the well file"};
    for (const double end : {bounds.low, bounds.high}) {
      // Fresh options for each end, so that the low end is gone when the high end is tried and no
      // other target's value is mixed in.
      ModelOptions alone;
      apply_value(target.parameter, end, alone);
      if (auto error = check_options(file, alone))
        return StudyError{1, "--fit " + parameter_name(target.parameter) + "=" +
                                 text::shortest_text(bounds.low) + ":" +
                                 text::shortest_text(bounds.high) + ": " + describe(*error)};
    }
  }
  return std::nullopt;
}

}  // namespace

// A second call replaces the earlier fit, unlike set_prior, which adds to the list.
std::optional<StudyError> set_fit(StudyRequest& request, std::string_view value) {
  return store(parse_fit_spec(value), request.fit);
}

std::optional<StudyError> set_sweep(StudyRequest& request, std::string_view value) {
  return store(parse_sweep_spec(value), request.sweep);
}

std::optional<StudyError> set_shard(StudyRequest& request, std::string_view value) {
  return store(parse_shard(value), request.shard);
}

std::optional<StudyError> set_threads(StudyRequest& request, std::string_view value) {
  return store(parse_threads(value), request.threads);
}

std::optional<StudyError> set_plot(StudyRequest& request, std::string_view /*value*/) {
  request.plot = true;
  return std::nullopt;
}

std::optional<StudyError> set_shading(StudyRequest& request, std::string_view value) {
  if (value == "easy") {
    request.shading = Measure::ro_easy_pct;
  } else if (value == "tti") {
    request.shading = Measure::tti;
  } else {
    return StudyError{2, "--ro " + std::string(value) + ": expected easy or tti"};
  }
  // Kept apart from shading, whose default is the same as "easy": without this flag check_request
  // could not see a --ro easy given without --plot.
  request.shading_given = true;
  return std::nullopt;
}

namespace {

// A count of models from 1 to max_ensemble_models.
std::optional<StudyError> read_count(std::string_view option, std::string_view value,
                                     std::size_t low, std::size_t& place) {
  // The number counts only if from_chars reads the text to its end without an error: "12x" stops
  // early, "-1" and an empty text give no number, and a value too large for size_t sets ec.
  std::size_t n = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, n);
  if (ec != std::errc{} || ptr != end || value.empty() || n < low || n > max_ensemble_models)
    return StudyError{2, std::string(option) + " " + std::string(value) +
                             ": expected a whole number from " + std::to_string(low) + " to " +
                             std::to_string(max_ensemble_models)};
  // Written only after the range test. As the callers pass a low of 1 or 4, a 0 in the request can
  // only mean that the option was not given.
  place = n;
  return std::nullopt;
}

}  // namespace

std::optional<StudyError> set_prior(StudyRequest& request, std::string_view value) {
  // Appends instead of going through store, because the option comes again for each parameter. Two
  // priors for one parameter are not looked for here.
  auto prior = parse_prior_option(value);
  if (auto* error = std::get_if<StudyError>(&prior)) return std::move(*error);
  request.priors.push_back(std::get<Prior>(std::move(prior)));
  return std::nullopt;
}

std::optional<StudyError> set_sample(StudyRequest& request, std::string_view value) {
  return read_count("--sample", value, 1, request.sample);
}

std::optional<StudyError> set_lhs(StudyRequest& request, std::string_view /*value*/) {
  request.latin_hypercube = true;
  return std::nullopt;
}

std::optional<StudyError> set_posterior(StudyRequest& request, std::string_view value) {
  return read_count("--posterior", value, 1, request.posterior);
}

std::optional<StudyError> set_walkers(StudyRequest& request, std::string_view value) {
  // The floor of 4 needs no well. The stricter one, twice the number of parameters, waits for
  // ensemble_priors, which has the file.
  return read_count("--walkers", value, 4, request.walkers);
}

std::optional<StudyError> set_seed(StudyRequest& request, std::string_view value) {
  // Zero is a valid seed, so the request holds an optional instead of letting 0 stand for none as
  // the counts do.
  std::uint64_t seed = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, seed);
  if (ec != std::errc{} || ptr != end || value.empty())
    return StudyError{2, "--seed " + std::string(value) +
                             ": expected a whole number from 0 to 18446744073709551615"};
  request.seed = seed;
  return std::nullopt;
}

// Needs no well, and reports the first conflict in the order below.
std::optional<StudyError> check_request(const StudyRequest& request) {
  const bool ensemble = request.sample != 0 || request.posterior != 0;
  if (request.sample != 0 && request.posterior != 0)
    return StudyError{2, "--sample and --posterior are two runs: give one of them"};
  // This refuses a shard of a chain too: with --posterior alone there is no sweep and the sample
  // count is 0.
  if (request.shard && !request.sweep && request.sample == 0)
    return StudyError{2, "--shard goes with --sweep or --sample only"};
  // With both present the shard could mean either one. Without --shard, a sweep and a sample
  // together pass this check.
  if (request.shard && request.sweep && request.sample != 0)
    return StudyError{2, "--shard goes with one of --sweep and --sample"};
  if (request.threads != 0 && !request.sweep && !ensemble)
    return StudyError{2, "--threads goes with --sweep, --sample or --posterior only"};
  if (request.latin_hypercube && request.sample == 0)
    return StudyError{2, "--lhs goes with --sample only"};
  if (request.walkers != 0 && request.posterior == 0)
    return StudyError{2, "--walkers goes with --posterior only"};
  if (request.seed && !ensemble)
    return StudyError{2, "--seed goes with --sample or --posterior only"};
  if (!request.priors.empty() && !ensemble)
    return StudyError{2, "--prior goes with --sample or --posterior only"};
  if (request.shading_given && !request.plot) return StudyError{2, "--ro goes with --plot only"};
  return std::nullopt;
}

std::variant<std::vector<Prior>, StudyError> ensemble_priors(const StudyRequest& request,
                                                             const WellFile& file) {
  // The parameters are counted after resolving, since prior lines in the well file can supply some
  // even when no --prior was given.
  auto resolved = resolve_priors(request.priors, file);
  if (std::holds_alternative<StudyError>(resolved)) return resolved;
  const auto& priors = std::get<std::vector<Prior>>(resolved);
  const std::string option = request.posterior != 0 ? "--posterior" : "--sample";
  if (priors.empty())
    return StudyError{1, option +
                             ": no parameter has a prior: give --prior NAME=DISTRIBUTION, or a "
                             "prior line in the well file"};
  if (request.posterior != 0) {
    // The refusal's status follows the prior's line: 2, as for a wrong option, when it is 0, and
    // 1, as for a fault in the well, otherwise.
    for (const Prior& prior : priors)
      if (!inference::continuous(prior.distribution))
        return StudyError{prior.line == 0 ? 2 : 1,
                          prior.origin + ": " + parameter_name(prior.parameter) +
                              ": a chain needs a prior with a density (uniform, normal, "
                              "lognormal, triangular or pert), not a discrete or fixed one"};
    // Zero walkers means the default and skips the test. With 3 parameters, 5 walkers are refused
    // and 6 pass.
    const std::size_t walkers = request.walkers;
    if (walkers != 0 && walkers < 2 * priors.size())
      return StudyError{2, "--walkers " + std::to_string(walkers) + ": at least twice the " +
                               std::to_string(priors.size()) + " parameters (" +
                               std::to_string(2 * priors.size()) + ") are needed"};
    if (measurement_count(file) == 0)
      return StudyError{1,
                        "--posterior: the well has no measured %Ro or temperature: the "
                        "posterior would be the prior (use --sample)"};
  }
  return resolved;
}

std::optional<StudyError> check_request(const StudyRequest& request, const WellFile& file) {
  if (request.sample != 0 || request.posterior != 0) {
    // Called for its refusal alone: the resolved list is dropped and the request stays unchanged,
    // so code that needs the priors in force must call ensemble_priors itself.
    auto priors = ensemble_priors(request, file);
    if (auto* error = std::get_if<StudyError>(&priors)) return *error;
  }
  if (!request.fit.empty()) {
    if (auto error = check_fit(request.fit, file)) return error;
  }
  if (request.sweep) {
    // The values the well takes are checked at every corner of the grid
    // before the sweep runs (check_sweep_values).
    for (const SweepAxis& axis : request.sweep->axes)
      if (auto error = check_parameter(axis.parameter, file, "--sweep")) return error;
  }
  return std::nullopt;
}

}  // namespace well::study
