#include "well/study/study_request.h"

#include <string>
#include <utility>
#include <variant>

#include "text/number_text.h"
#include "well/model/well_model.h"
#include "well/study/study_parameter.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

// The value an option's text gives, put into its place in the request; or
// the refusal.
template <class Value, class Place>
std::optional<StudyError> store(std::variant<Value, StudyError> parsed, Place& place) {
  if (auto* error = std::get_if<StudyError>(&parsed)) return std::move(*error);
  place = std::get<Value>(std::move(parsed));
  return std::nullopt;
}

// The fit's parameters the well has, data to fit, and intervals whose
// every corner the well can take: each erosion's high end on its own, then
// every erosion at its high end together (the harder the thicker).
std::optional<StudyError> check_fit(const std::vector<FitTarget>& fit, const WellFile& file) {
  std::string names;
  for (const FitTarget& target : fit) {
    if (auto error = check_parameter(target.parameter, file, "--fit")) return error;
    names += (names.empty() ? "" : ",") + parameter_name(target.parameter);
  }
  if (measurement_count(file) == 0)
    return StudyError{1, "--fit " + names + ": the well has no measured %Ro or temperature to fit"};
  ModelOptions together;
  std::size_t erosions = 0;
  for (const FitTarget& target : fit) {
    if (target.parameter.kind != StudyParameter::Kind::erosion) continue;
    const FitBounds bounds = fit_bounds(target, file);
    ModelOptions alone;
    apply_value(target.parameter, bounds.high, alone);
    if (auto error = check_options(file, alone))
      return StudyError{1, "--fit " + parameter_name(target.parameter) + "=" +
                               text::shortest_text(bounds.low) + ":" +
                               text::shortest_text(bounds.high) + ": " + describe(*error)};
    apply_value(target.parameter, bounds.high, together);
    ++erosions;
  }
  if (erosions > 1) {
    if (auto error = check_options(file, together))
      return StudyError{1, "--fit " + names +
                               ": the erosions at the high ends of their intervals together: " +
                               describe(*error) + "; give each a smaller interval (NAME=LOW:HIGH)"};
  }
  return std::nullopt;
}

}  // namespace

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
  request.shading_given = true;
  return std::nullopt;
}

std::optional<StudyError> check_request(const StudyRequest& request) {
  if (request.shard && !request.sweep) return StudyError{2, "--shard goes with --sweep only"};
  if (request.threads != 0 && !request.sweep)
    return StudyError{2, "--threads goes with --sweep only"};
  if (request.shading_given && !request.plot) return StudyError{2, "--ro goes with --plot only"};
  return std::nullopt;
}

std::optional<StudyError> check_request(const StudyRequest& request, const WellFile& file) {
  if (!request.fit.empty()) {
    if (auto error = check_fit(request.fit, file)) return error;
  }
  if (request.sweep) {
    if (auto error = check_parameter(request.sweep->parameter, file, "--sweep")) return error;
    // Every value of the whole sweep, whatever the shard, must fit the well:
    // an erosion grows harder to fit as it grows.
    if (request.sweep->parameter.kind == StudyParameter::Kind::erosion) {
      ModelOptions options;
      apply_value(request.sweep->parameter,
                  sweep_value(*request.sweep, sweep_value_count(*request.sweep) - 1), options);
      if (auto error = check_options(file, options))
        return StudyError{
            1, "--sweep " + parameter_name(request.sweep->parameter) + ": " + describe(*error)};
    }
  }
  return std::nullopt;
}

}  // namespace well::study
