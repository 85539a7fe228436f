#include "fit.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "model/calibration.h"
#include "study_csv.h"
#include "well_view.h"

namespace burial::well::study {

namespace {

constexpr double factor_low = 0.3;
constexpr double factor_high = 3.0;
constexpr double erosion_times = 5.0;
constexpr double erosion_default = 5000.0;  // in the file's units
constexpr int erosion_bisections = 60;
// Brent's method stops when the value is known to about 2^-20 of itself.
constexpr int brent_bits = 20;
constexpr std::uintmax_t brent_max_iterations = 100;

std::string describe(const StudyParameter& parameter) {
  switch (parameter.kind) {
    case StudyParameter::Kind::gradient:
      return "gradient factor";
    case StudyParameter::Kind::heatflow:
      return "heat-flow factor";
    case StudyParameter::Kind::erosion:
      return "thickness of erosion " + std::to_string(parameter.erosion);
    case StudyParameter::Kind::surface:
      return "surface temperature";
  }
  return {};
}

// The value of the scan's decimal fraction i / (n - 1) of the interval to
// 12 significant digits: 0.975, not the 0.9750000000000001 of the binary
// arithmetic, in the model and in fit.csv.
double scan_value(const FitBounds& bounds, int i) {
  const double value =
      std::lerp(bounds.low, bounds.high, static_cast<double>(i) / (fit_scan_points - 1));
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 12);
  double rounded = value;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace

FitBounds fit_bounds(const StudyParameter& parameter, const WellFile& file) {
  if (parameter.kind != StudyParameter::Kind::erosion) return {factor_low, factor_high};
  const double thickness = erosion_thickness(file, parameter.erosion);
  double high = thickness > 0 ? erosion_times * thickness : erosion_default;
  // No more than the units laid down before the erosion hold: the largest
  // thickness the model accepts, by bisection between the file's own
  // (accepted) and the bound.
  const auto accepted = [&](double value) {
    ModelOptions options;
    options.erosion_thickness = std::pair{parameter.erosion, value};
    return !check_options(file, options);
  };
  if (!accepted(high)) {
    double good = thickness;
    for (int i = 0; i < erosion_bisections; ++i) {
      const double middle = 0.5 * (good + high);
      (accepted(middle) ? good : high) = middle;
    }
    high = good;
  }
  return {0.0, high};
}

double flat_tolerance(double best_misfit) {
  return std::max(0.02 * best_misfit, 0.001);
}

FitResult fit_parameter(const WellFile& file, const ModelOptions& options, RoLaw law,
                        const StudyParameter& parameter, const FitBounds& bounds) {
  FitResult result;
  const auto evaluate = [&](double value) {
    // A value Brent's method comes back to is not run again.
    for (const FitEvaluation& e : result.tried) {
      if (e.value == value) return e.misfit;
    }
    ModelOptions with_value = options;
    apply_fit_value(parameter, value, with_value);
    const double m = misfit(file, with_value, law).combined;
    result.tried.push_back({value, m});
    return m;
  };

  std::vector<double> scan(fit_scan_points);
  std::size_t best = 0;
  for (int i = 0; i < fit_scan_points; ++i) {
    scan[i] = scan_value(bounds, i);
    if (evaluate(scan[i]) < result.tried[best].misfit) best = static_cast<std::size_t>(i);
  }
  const double low = scan[best == 0 ? 0 : best - 1];
  const double high = scan[std::min<std::size_t>(best + 1, fit_scan_points - 1)];
  std::uintmax_t iterations = brent_max_iterations;
  boost::math::tools::brent_find_minima(evaluate, low, high, brent_bits, iterations);

  const auto best_it = std::min_element(
      result.tried.begin(), result.tried.end(),
      [](const FitEvaluation& a, const FitEvaluation& b) { return a.misfit < b.misfit; });
  result.best_value = best_it->value;
  result.best_misfit = best_it->misfit;

  const double tolerance = flat_tolerance(result.best_misfit);
  std::size_t near = 0;
  result.flat_low = result.flat_high = result.best_value;
  for (const FitEvaluation& e : result.tried) {
    if (e.misfit > result.best_misfit + tolerance) continue;
    ++near;
    result.flat_low = std::min(result.flat_low, e.value);
    result.flat_high = std::max(result.flat_high, e.value);
  }
  result.flat =
      near >= 3 && result.flat_high - result.flat_low > flat_spread * (bounds.high - bounds.low);
  return result;
}

std::string fit_csv(const StudyParameter& parameter, const FitResult& result) {
  std::vector<FitEvaluation> rows = result.tried;
  std::stable_sort(rows.begin(), rows.end(), [](const FitEvaluation& a, const FitEvaluation& b) {
    return a.value < b.value;
  });
  std::string text = fit_csv_header;
  text += csv_line_end;
  const std::string name = fit_name(parameter);
  for (const FitEvaluation& row : rows) {
    append_field(text, name);
    text += ',';
    append_number(text, row.value);
    text += ',';
    append_number(text, row.misfit);
    text += csv_line_end;
  }
  return text;
}

std::string fit_report(const StudyParameter& parameter, const FitResult& result) {
  return "Best " + describe(parameter) + ": " + number(result.best_value) + " (misfit " +
         number(result.best_misfit) + ", " + std::to_string(result.tried.size()) +
         " models, the curve in fit.csv)\n";
}

std::string fit_warning(const StudyParameter& parameter, const FitResult& result,
                        const FitBounds& bounds) {
  if (!result.flat) return {};
  return "warning: the misfit is flat: every " + describe(parameter) + " from " +
         number(result.flat_low) + " to " + number(result.flat_high) + " (of " +
         number(bounds.low) + " to " + number(bounds.high) + ") fits within " +
         number(flat_tolerance(result.best_misfit)) +
         " of the best; the measured data do not fix it\n";
}

}  // namespace burial::well::study
