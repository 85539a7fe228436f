// What one model of an ensemble (a Monte Carlo sample, a step of a chain)
// gives: its misfit and, for every horizon, today's Easy%Ro and temperature
// and the time each window threshold was reached. One flat row of numbers a
// model, so that millions of them are kept and summarised cheaply.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/calibration.h"
#include "well/model/well_model.h"
#include "well/study/study_parameter.h"

namespace well::study {

// The quantities of a row: for horizon h (youngest top first, the base of
// the oldest unit last, as the model gives them), quantity q at
// h * per_horizon() + q: q = 0 today's Easy%Ro (%), q = 1 today's
// temperature (C), q = 2 + k the time (Ma) the k-th window threshold was
// reached, NaN when it has not been.
struct OutputLayout {
  std::vector<std::string> horizons;
  std::vector<Threshold> thresholds;  // window_thresholds(), in table order

  std::size_t per_horizon() const { return 2 + thresholds.size(); }
  std::size_t size() const { return horizons.size() * per_horizon(); }
};

// The layout of a well's rows. Its horizons are those of every model of the
// well: the file fixes which units are there today, whatever thickness a
// study gives an erosion (erosion_plan.h).
OutputLayout output_layout(const WellFile& file, const ModelOptions& options);

// The model of a well for many values of some parameters, with buffers kept
// from one call to the next (one evaluator per thread).
class ModelEvaluator {
 public:
  ModelEvaluator(const WellFile& file, const ModelOptions& options, RoLaw law,
                 std::vector<StudyParameter> parameters);

  // One model with the parameters at `values`: its row into `outputs`
  // (OutputLayout::size() numbers) and its misfit (meaningful when the well
  // has measurements).
  void evaluate(std::span<const double> values, std::span<double> outputs, Misfit& misfit);

  const std::vector<StudyParameter>& parameters() const { return parameters_; }
  const OutputLayout& layout() const { return layout_; }
  bool has_measurements() const { return measured_; }

 private:
  const WellFile* file_;
  ModelOptions options_;
  ModelOptions scratch_;
  RoLaw law_;
  std::vector<StudyParameter> parameters_;
  bool measured_ = false;
  OutputLayout layout_;
  WellResult result_;
  HorizonMaturity maturity_;
};

}  // namespace well::study
