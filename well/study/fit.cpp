#include "well/study/fit.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/model/calibration.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

// Brent's method stops when the value is known to about 2^-20 of itself.
constexpr int brent_bits = 20;
constexpr std::uintmax_t brent_max_iterations = 100;

// The value of the scan's decimal fraction i / (n - 1) of the interval to
// 12 significant digits: 0.975, not the 0.9750000000000001 of the binary
// arithmetic, in the model and in fit.csv.
double scan_value(const FitBounds& bounds, int i) {
  const double value =
      std::lerp(bounds.low, bounds.high, static_cast<double>(i) / (fit_scan_points - 1));
  return text::parse_number(text::rounded_text(value, 12)).value_or(value);
}

std::string number(double value) {
  return text::rounded_text(value, 4);
}

}  // namespace

double flat_tolerance(double best_misfit) {
  return std::max(0.02 * best_misfit, 0.001);
}

namespace {

// Why a misfit is no number, in words.
std::string misfit_fault(const Misfit& m) {
  if (!std::isfinite(m.ro_log_rms))
    return "its %Ro part (the rms of ln model %Ro - ln measured %Ro) is not a number";
  if (!std::isfinite(m.temperature_rms_c))
    return "its temperature part (the rms of model - measured temperature) is not a number";
  return "it is not a number";
}

}  // namespace

FitResult fit_parameter(const WellFile& file, const ModelOptions& options, RoLaw law,
                        const StudyParameter& parameter, const FitBounds& bounds) {
  FitResult result;
  std::optional<Misfit> fault;  // the first misfit that is no number
  // The misfit of a value, a misfit that is no number counted as the worst
  // of all for the search.
  const auto evaluate = [&](double value) {
    // A value Brent's method comes back to is not run again.
    for (const FitEvaluation& e : result.tried) {
      if (e.value == value)
        return std::isfinite(e.misfit) ? e.misfit : std::numeric_limits<double>::infinity();
    }
    ModelOptions with_value = options;
    apply_value(parameter, value, with_value);
    const Misfit m = misfit(file, with_value, law);
    result.tried.push_back({value, m.combined});
    if (std::isfinite(m.combined)) return m.combined;
    if (!fault) fault = m;
    return std::numeric_limits<double>::infinity();
  };

  std::vector<double> scan(fit_scan_points);
  std::vector<double> scanned(fit_scan_points);
  for (int i = 0; i < fit_scan_points; ++i) {
    scan[i] = scan_value(bounds, i);
    scanned[i] = evaluate(scan[i]);
  }
  const auto best_scan = std::min_element(scanned.begin(), scanned.end());
  if (!std::isfinite(*best_scan)) {
    throw StudyFailure(StudyError{
        1, "--fit " + parameter_name(parameter) + ": no " + describe_parameter(parameter) +
               " from " + number(bounds.low) + " to " + number(bounds.high) +
               " gives a misfit: at each of the " + std::to_string(fit_scan_points) +
               " values tried, " + misfit_fault(*fault)});
  }
  const auto best = static_cast<std::size_t>(best_scan - scanned.begin());
  const double low = scan[best == 0 ? 0 : best - 1];
  const double high = scan[std::min<std::size_t>(best + 1, fit_scan_points - 1)];
  std::uintmax_t iterations = brent_max_iterations;
  boost::math::tools::brent_find_minima(evaluate, low, high, brent_bits, iterations);

  // The best of the values with a misfit (there is one: the scan's best).
  const auto best_it = std::min_element(result.tried.begin(), result.tried.end(),
                                        [](const FitEvaluation& a, const FitEvaluation& b) {
                                          if (!std::isfinite(b.misfit))
                                            return std::isfinite(a.misfit);
                                          return std::isfinite(a.misfit) && a.misfit < b.misfit;
                                        });
  result.best_value = best_it->value;
  result.best_misfit = best_it->misfit;

  const double tolerance = flat_tolerance(result.best_misfit);
  std::size_t near = 0;
  result.flat_low = result.flat_high = result.best_value;
  for (const FitEvaluation& e : result.tried) {
    if (!(e.misfit <= result.best_misfit + tolerance)) continue;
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
  text += text::csv_line_end;
  const std::string name = parameter_name(parameter);
  for (const FitEvaluation& row : rows) {
    text::append_csv_field(text, name);
    text += ',';
    text += text::shortest_text(row.value);
    text += ',';
    // A misfit that is no number stays empty.
    if (std::isfinite(row.misfit)) text += text::shortest_text(row.misfit);
    text += text::csv_line_end;
  }
  return text;
}

std::string fit_report(const StudyParameter& parameter, const FitResult& result) {
  return "Best " + describe_parameter(parameter) + ": " + number(result.best_value) + " (misfit " +
         number(result.best_misfit) + ", " + std::to_string(result.tried.size()) +
         " models, the curve in fit.csv)\n";
}

std::string fit_warning(const StudyParameter& parameter, const FitResult& result,
                        const FitBounds& bounds) {
  if (!result.flat) return {};
  return "warning: the misfit is flat: every " + describe_parameter(parameter) + " from " +
         number(result.flat_low) + " to " + number(result.flat_high) + " (of " +
         number(bounds.low) + " to " + number(bounds.high) + ") fits within " +
         number(flat_tolerance(result.best_misfit)) +
         " of the best; the measured data do not fix it\n";
}

}  // namespace well::study
