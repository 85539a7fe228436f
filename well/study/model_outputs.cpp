/*
 * Runs the well model for given parameter values and flattens each result into a row of numbers
 * plus a misfit. One model run at construction fixes the horizons and thresholds of the layout,
 * and evaluate fills its rows in that order. Scratch options and results are reused between calls,
 * so concurrent calls need separate evaluators.
 */
#include "well/study/model_outputs.h"

#include <cmath>
#include <limits>

namespace well::study {

OutputLayout output_layout(const WellFile& file, const ModelOptions& options) {
  OutputLayout layout;
  const std::span<const Threshold> thresholds = window_thresholds();
  layout.thresholds.assign(thresholds.begin(), thresholds.end());
  const WellResult result = model_well(file, options);
  for (const HorizonPath& horizon : result.horizons) layout.horizons.push_back(horizon.name);
  return layout;
}

// Keeps a pointer to `file`, not a copy: the file must outlive the evaluator.
ModelEvaluator::ModelEvaluator(const WellFile& file, const ModelOptions& options, RoLaw law,
                               std::vector<StudyParameter> parameters)
    : file_(&file),
      options_(options),
      scratch_(options),
      law_(law),
      parameters_(std::move(parameters)),
      measured_(!file.ro.empty() || !file.temperatures.empty() || !file.bhts.empty()),
      layout_(output_layout(file, options)) {
  options_.probes = measured_;
}

void ModelEvaluator::evaluate(std::span<const double> values, std::span<double> outputs,
                              Misfit& misfit) {
  // The options of this model: the base's, then the values (the copy's
  // vectors keep their capacity from call to call).
  scratch_ = options_;
  // Applied to a fresh copy, so nothing set by the previous call remains.
  apply_values(parameters_, values, scratch_);
  model_well(*file_, scratch_, result_);

  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  std::size_t at = 0;
  for (const HorizonPath& horizon : result_.horizons) {
    horizon_maturity(horizon.path, law_, maturity_);
    outputs[at++] = maturity_.points.back().ro_easy_pct;
    outputs[at++] = horizon.path.back().temperature_c;
    // One number per crossing, reached or not, keeps `at` in step with the layout: with 3
    // thresholds, horizon 1 starts at 5.
    for (const Crossing& crossing : maturity_.crossings)
      outputs[at++] = crossing.time_ma ? *crossing.time_ma : none;
  }
  misfit = measured_ ? well::misfit(*file_, result_, law_) : Misfit{};
}

}  // namespace well::study
