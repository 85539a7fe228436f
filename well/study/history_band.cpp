#include "well/study/history_band.h"

#include <cmath>
#include <limits>

#include "well/inference/percentiles.h"
#include "well/study/model_outputs.h"

namespace well::study {

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// A path's depth and temperature at each time of the grid (both oldest
// first), linear in time between its points; NaN before its first point.
// `depth` and `temperature` step by `stride` from one time to the next.
void sample_path(const HorizonPath& horizon, const std::vector<double>& times, double* depth,
                 double* temperature, std::size_t stride) {
  const std::vector<PathPoint>& path = horizon.path;
  std::size_t i = 0;
  for (std::size_t k = 0; k < times.size(); ++k, depth += stride, temperature += stride) {
    const double t = times[k];
    // A time of the grid is one of the path's own, to rounding.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(t));
    if (path.empty() || t > path.front().time_ma + tolerance) {
      *depth = *temperature = none;
      continue;
    }
    while (i + 1 < path.size() && path[i + 1].time_ma >= t - tolerance) ++i;
    if (i + 1 == path.size() || std::abs(path[i].time_ma - t) <= tolerance) {
      *depth = horizon.depth_km[i];
      *temperature = path[i].temperature_c;
      continue;
    }
    const double f = (path[i].time_ma - t) / (path[i].time_ma - path[i + 1].time_ma);
    *depth = horizon.depth_km[i] + f * (horizon.depth_km[i + 1] - horizon.depth_km[i]);
    *temperature = path[i].temperature_c + f * (path[i + 1].temperature_c - path[i].temperature_c);
  }
}

// The percentiles at each time; into `share`, when given, the share of the
// states that have a number there.
void fill_series(BandSeries& series, std::vector<double>& values, std::size_t times,
                 std::size_t states, std::vector<double>* share) {
  series.p10.resize(times);
  series.p50.resize(times);
  series.p90.resize(times);
  if (share != nullptr) share->resize(times);
  for (std::size_t k = 0; k < times; ++k) {
    const inference::Percentiles p =
        inference::p10_p50_p90(std::span<double>(values.data() + k * states, states));
    series.p10[k] = p.p10;
    series.p50[k] = p.p50;
    series.p90[k] = p.p90;
    if (share != nullptr)
      (*share)[k] =
          states == 0 ? 0.0 : static_cast<double>(p.numbers) / static_cast<double>(states);
  }
}

}  // namespace

HistoryBand history_band(const WellFile& file, const ModelOptions& options,
                         std::span<const StudyParameter> parameters,
                         std::span<const double> states) {
  HistoryBand band;
  ModelOptions base = options;
  base.probes = false;
  base.columns = false;
  const OutputLayout layout = output_layout(file, base);
  // The grid: the times of the deepest horizon, laid down first.
  const WellResult reference = model_well(file, base);
  if (reference.horizons.empty()) return band;
  for (const PathPoint& p : reference.horizons.back().path) band.times_ma.push_back(p.time_ma);

  const std::size_t dims = parameters.size();
  const std::size_t count = dims == 0 ? 1 : states.size() / dims;
  const std::size_t times = band.times_ma.size();
  band.states = count;
  // Per horizon, depths then temperatures: for each time, every state's.
  std::vector<std::vector<double>> depth(layout.horizons.size(),
                                         std::vector<double>(times * count, none));
  std::vector<std::vector<double>> temperature = depth;
  WellResult result;
  for (std::size_t s = 0; s < count; ++s) {
    ModelOptions model = base;
    apply_values(parameters, states.subspan(s * dims, dims), model);
    model_well(file, model, result);
    // The model's horizons are some of the layout's, in its order.
    std::size_t slot = 0;
    for (const HorizonPath& horizon : result.horizons) {
      while (slot < layout.horizons.size() && layout.horizons[slot] != horizon.name) ++slot;
      if (slot == layout.horizons.size()) break;
      sample_path(horizon, band.times_ma, depth[slot].data() + s, temperature[slot].data() + s,
                  count);
      ++slot;
    }
  }
  for (std::size_t h = 0; h < layout.horizons.size(); ++h) {
    HorizonBand horizon;
    horizon.name = layout.horizons[h];
    fill_series(horizon.depth_km, depth[h], times, count, &horizon.share);
    fill_series(horizon.temperature_c, temperature[h], times, count, nullptr);
    band.horizons.push_back(std::move(horizon));
  }
  return band;
}

}  // namespace well::study
