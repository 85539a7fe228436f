#include "well/study/study_request.h"

#include <string>
#include <utility>
#include <variant>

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
  if (request.fit) {
    if (auto error = check_parameter(*request.fit, file, "--fit")) return error;
    if (measurement_count(file) == 0)
      return StudyError{1, "--fit " + parameter_name(*request.fit) +
                               ": the well has no measured %Ro or temperature to fit"};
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
