#include "well/study/study_parameter.h"

namespace well::study {

std::string sweep_name(const StudyParameter& parameter) {
  switch (parameter.kind) {
    case StudyParameter::Kind::gradient:
      return "gradient";
    case StudyParameter::Kind::heatflow:
      return "heatflow";
    case StudyParameter::Kind::erosion:
      return "erosion:" + std::to_string(parameter.erosion);
    case StudyParameter::Kind::surface:
      return "surface";
  }
  return {};
}

std::string fit_name(const StudyParameter& parameter) {
  switch (parameter.kind) {
    case StudyParameter::Kind::gradient:
      return "gradient_factor";
    case StudyParameter::Kind::heatflow:
      return "heatflow_factor";
    default:
      return sweep_name(parameter);
  }
}

void apply_sweep_value(const StudyParameter& parameter, double value, ModelOptions& options) {
  switch (parameter.kind) {
    case StudyParameter::Kind::gradient:
      options.gradient = value;
      break;
    case StudyParameter::Kind::heatflow:
      options.heatflow = value;
      break;
    case StudyParameter::Kind::erosion:
      options.erosions = {{parameter.erosion, value}};
      break;
    case StudyParameter::Kind::surface:
      options.surface_c = value;
      break;
  }
}

void apply_fit_value(const StudyParameter& parameter, double value, ModelOptions& options) {
  switch (parameter.kind) {
    case StudyParameter::Kind::gradient:
      options.gradient_factor = value;
      break;
    case StudyParameter::Kind::heatflow:
      options.heatflow_factor = value;
      break;
    default:
      apply_sweep_value(parameter, value, options);
  }
}

}  // namespace well::study
