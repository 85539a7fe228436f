#include "well/study/model_outputs.h"

#include <cmath>
#include <limits>

namespace well::study {

OutputLayout output_layout(const WellFile& file, const ModelOptions& options) {
  OutputLayout layout;
  const std::span<const Threshold> thresholds = window_thresholds();
  layout.thresholds.assign(thresholds.begin(), thresholds.end());
  // Every horizon a model of the well can have: with no erosion, no unit is
  // removed, and the horizons of any other model are some of these, in the
  // same order.
  ModelOptions uneroded = options;
  uneroded.erosions.clear();
  for (std::size_t i = 0; i < file.erosions.size(); ++i)
    uneroded.erosions.push_back({static_cast<int>(i + 1), 0.0});
  const WellResult result = model_well(file, uneroded);
  for (const HorizonPath& horizon : result.horizons) layout.horizons.push_back(horizon.name);
  return layout;
}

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
  apply_values(parameters_, values, scratch_);
  model_well(*file_, scratch_, result_);

  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  std::fill(outputs.begin(), outputs.end(), none);
  // The model's horizons are some of the layout's, in its order: each is
  // found after the one before it.
  std::size_t slot = 0;
  for (const HorizonPath& horizon : result_.horizons) {
    while (slot < layout_.horizons.size() && layout_.horizons[slot] != horizon.name) ++slot;
    if (slot == layout_.horizons.size()) break;
    std::size_t at = slot * layout_.per_horizon();
    ++slot;
    horizon_maturity(horizon.path, law_, maturity_);
    outputs[at++] = maturity_.points.back().ro_easy_pct;
    outputs[at++] = horizon.path.back().temperature_c;
    for (const Crossing& crossing : maturity_.crossings)
      outputs[at++] = crossing.time_ma ? *crossing.time_ma : none;
  }
  misfit = measured_ ? well::misfit(*file_, result_, law_) : Misfit{};
}

}  // namespace well::study
