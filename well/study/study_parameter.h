// The one parameter of the model that a fit searches or a sweep steps
// through, and how a value of it is put into the model's options.
#pragma once

#include <string>

#include "well/model/well_model.h"

namespace well::study {

struct StudyParameter {
  enum class Kind {
    gradient,  // a sweep: every regime's gradient (C/km); a fit: a factor on them
    heatflow,  // a sweep: every regime's heat flow (mW/m2); a fit: a factor on them
    erosion,   // the thickness of one erosion event, in the file's units
    surface,   // the surface temperature of every regime (C); sweeps only
  };
  Kind kind = Kind::gradient;
  int erosion = 0;  // the erosion event (1-based) when kind is erosion
};

// The name written in sweep.csv: gradient, heatflow, erosion:N, surface.
std::string sweep_name(const StudyParameter& parameter);
// The name written in fit.csv: gradient_factor, heatflow_factor, erosion:N.
std::string fit_name(const StudyParameter& parameter);

// The options of one sweep model: the value replaces the parameter.
void apply_sweep_value(const StudyParameter& parameter, double value, ModelOptions& options);
// The options of one fit model: a factor for gradient and heat flow, a
// thickness for erosion.
void apply_fit_value(const StudyParameter& parameter, double value, ModelOptions& options);

}  // namespace well::study
