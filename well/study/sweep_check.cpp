#include "well/study/sweep_check.h"

#include <cmath>
#include <limits>
#include <string>

#include "text/number_text.h"
#include "well/maturity/horizon_maturity.h"

namespace well::study {

namespace {

// The first horizon and time of the model at the point at which the TTI
// is no longer a 32-bit real, in words; nothing when there is none.
std::optional<std::string> tti_overflow(const WellFile& file, const ModelOptions& options,
                                        const SweepSpec& spec, const SweepPoint& point) {
  ModelOptions with_point = options;
  apply_point(spec, point, with_point);
  const WellResult model = model_well(file, with_point);
  HorizonMaturity maturity;
  for (const HorizonPath& horizon : model.horizons) {
    horizon_maturity(horizon.path, RoLaw::waples_1980, maturity);
    for (std::size_t k = 0; k < maturity.points.size(); ++k) {
      if (std::isfinite(maturity.points[k].tti)) continue;
      return "the TTI of horizon " + horizon.name + " passes " +
             text::shortest_text(std::numeric_limits<float>::max()) +
             ", the largest 32-bit real, at " + text::shortest_text(horizon.path[k].time_ma) +
             " Ma: the path is far hotter or longer than a basin's";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<StudyError> check_sweep_values(const SweepSpec& spec, const WellFile& file,
                                             const ModelOptions& options) {
  const std::size_t axes = spec.axes.size();
  SweepIndices last{};
  for (std::size_t k = 0; k < axes; ++k) last[k] = sweep_value_count(spec.axes[k]) - 1;
  // Every corner: bit k of the corner's number puts parameter k at its
  // largest value.
  for (std::size_t corner = 0; corner < (std::size_t{1} << axes); ++corner) {
    SweepIndices at{};
    for (std::size_t k = 0; k < axes; ++k) at[k] = (corner >> k & 1) != 0 ? last[k] : 0;
    const SweepPoint point = sweep_point_at(spec, at);
    ModelOptions with_point = options;
    apply_point(spec, point, with_point);
    if (const auto error = check_options(file, with_point))
      return StudyError{1, "--sweep " + point_text(spec, point, file) + ": " + describe(*error)};
  }
  const auto overflows = [&](const SweepIndices& at) {
    return tti_overflow(file, options, spec, sweep_point_at(spec, at)).has_value();
  };
  SweepIndices bad = last;
  if (!overflows(bad)) return std::nullopt;
  // Along each parameter in turn, the first value that overflows with the
  // others where they are: the values after one that overflows do too.
  for (std::size_t k = 0; k < axes; ++k) {
    SweepIndices good = bad;
    good[k] = 0;
    if (overflows(good)) {
      bad[k] = 0;
      continue;
    }
    while (bad[k] > good[k] + 1) {
      SweepIndices middle = bad;
      middle[k] = good[k] + (bad[k] - good[k]) / 2;
      (overflows(middle) ? bad : good) = middle;
    }
  }
  const SweepPoint point = sweep_point_at(spec, bad);
  return StudyError{1, "--sweep " + point_text(spec, point, file) + ": " +
                           *tti_overflow(file, options, spec, point)};
}

}  // namespace well::study
