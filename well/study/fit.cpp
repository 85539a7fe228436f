/*
 * Finds the parameter values that best match a well's measurements, estimates how firmly the data
 * fix them, and reports the outcome. FitRuns is the hub: every model goes through its misfit_of,
 * which runs it at most once and appends it to result.tried. The searches' own return values are
 * therefore ignored, and the best model is looked up among all those tried. One parameter is
 * scanned, refined and given a range from its misfit profile; several start from a design of
 * points and take their ranges from the curvature at the minimum. Searches use coordinates scaled
 * to 0 to 1, while models and reports use real units.
 */
#include "well/study/fit.h"

#include <algorithm>
#include <array>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/study/fit_search.h"
#include "well/study/fit_uncertainty.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

// Brent's method stops when the value is known to about 2^-20 of itself.
constexpr int brent_bits = 20;
// An upper limit on the search's work if the precision is not reached earlier.
constexpr std::uintmax_t brent_max_iterations = 100;
// A best value this near an end of its interval (of the interval's width)
// lies at the end.
constexpr double at_end = 1e-6;

// Stands for the misfit of a model that has none, so that it loses every comparison for the
// minimum.
const double infinity = std::numeric_limits<double>::infinity();
// The widest line of the report, as of the summary it follows.
constexpr std::size_t report_width = 80;

std::string number(double value) {
  return text::rounded_text(value, 4);
}

// The value at x of the box, the interval [low, high] scaled to [0, 1].
double unscaled(const FitBounds& bounds, double x) {
  // std::lerp returns the ends exactly at 0 and 1, so a point on the edge of the box maps to the
  // bound itself.
  return std::lerp(bounds.low, bounds.high, x);
}
double scaled(const FitBounds& bounds, double value) {
  // The inverse of unscaled; the interval must have a width above zero.
  return (value - bounds.low) / (bounds.high - bounds.low);
}

// A point of the scan or the design: its decimal fraction of the interval
// to 12 significant digits (0.975, not the 0.9750000000000001 of the
// binary arithmetic, in the model and in fit.csv), within the interval.
double design_value(const FitBounds& bounds, double x) {
  const double value = unscaled(bounds, x);
  const double rounded = text::parse_number(text::rounded_text(value, 12)).value_or(value);
  // Rounding can step just outside the interval: a lower bound of 1/3 becomes 0.333333333333,
  // which is smaller. The unrounded value is kept then, as it is when the text cannot be parsed.
  return rounded >= bounds.low && rounded <= bounds.high ? rounded : value;
}

// Why a misfit is no number, in words: the first of its parts that is not.
std::string misfit_fault(const Misfit& m) {
  if (!std::isfinite(m.ro))
    return "its %Ro part (of ln model %Ro - ln measured %Ro) is not a number";
  if (!std::isfinite(m.temperature))
    return "its temperature part (of model - measured temperature) is not a number";
  if (!std::isfinite(m.bht))
    return "its BHT part (of model - corrected bottom-hole temperature) is not a number";
  return "it is not a number";
}

// The misfit's part of each kind of measurement (%Ro, temperature, BHT),
// and whether the well has measurements of the kind.
std::array<double, 3> misfit_parts(const Misfit& m) {
  // The order here, in measured_kinds and in part_names must stay the same, because the report and
  // the CSV pair the three arrays by index.
  return {m.ro, m.temperature, m.bht};
}
std::array<bool, 3> measured_kinds(const WellFile& file) {
  return {!file.ro.empty(), !file.temperatures.empty(), !file.bhts.empty()};
}
constexpr std::array<const char*, 3> part_names = {"%Ro", "temperature", "BHT"};

// The names of the axes, comma-separated, as --fit writes them.
std::string axis_names(std::span<const FitAxis> axes) {
  std::string names;
  for (const FitAxis& axis : axes)
    names += (names.empty() ? "" : ",") + parameter_name(axis.parameter);
  return names;
}

// The models of a fit, each set of values run once.
class FitRuns {
 public:
  // Apart from the law, this keeps references and a span rather than copies, so the well, options,
  // axes and result must outlive it. It adds to result.tried as it runs.
  FitRuns(const WellFile& file, const ModelOptions& options, RoLaw law,
          std::span<const FitAxis> axes, FitResult& result)
      : file_(file), options_(options), law_(law), axes_(axes), result_(result) {}

  // The misfit of the values, infinite when it is no number.
  double misfit_of(const std::vector<double>& values) {
    // The key is the exact list of values, so a point is reused only if all its numbers are
    // identical; values that differ in the last digit are run as a new model.
    if (const auto found = index_.find(values); found != index_.end())
      return finite_or_infinite(result_.tried[found->second].misfit.combined);
    // Each model starts from a fresh copy of the base options, so nothing carries over from the
    // one before.
    ModelOptions with_values = options_;
    std::vector<StudyParameter> parameters;
    for (const FitAxis& axis : axes_) parameters.push_back(axis.parameter);
    apply_values(parameters, values, with_values);
    const Misfit m = misfit(file_, with_values, law_);
    // Recorded before the push_back, while the size of the list is still the index the new model
    // will get.
    index_.emplace(values, result_.tried.size());
    result_.tried.push_back({values, m});
    // Only the first failure is kept; it supplies the reason if every model turns out to fail.
    if (!std::isfinite(m.combined) && !fault_) fault_ = m;
    return finite_or_infinite(m.combined);
  }

  // The values at x of the box.
  std::vector<double> values_at(std::span<const double> x) const {
    std::vector<double> values(axes_.size());
    for (std::size_t i = 0; i < axes_.size(); ++i) values[i] = unscaled(axes_[i].bounds, x[i]);
    return values;
  }
  // The rounded variant for scan and design points. The searches use values_at, where rounding
  // would turn a smooth objective into small steps.
  std::vector<double> design_values_at(std::span<const double> x) const {
    std::vector<double> values(axes_.size());
    for (std::size_t i = 0; i < axes_.size(); ++i) values[i] = design_value(axes_[i].bounds, x[i]);
    return values;
  }
  std::vector<double> scaled_values(const std::vector<double>& values) const {
    std::vector<double> x(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) x[i] = scaled(axes_[i].bounds, values[i]);
    return x;
  }

  // The best model: the least misfit that is a number (one exists).
  std::size_t best() const {
    // Starts from the first model even if its misfit is no number, and lets any finite one replace
    // it. Equal misfits keep the earlier model. At least one model must have been tried.
    std::size_t best = 0;
    for (std::size_t i = 0; i < result_.tried.size(); ++i) {
      const double m = result_.tried[i].misfit.combined;
      const double b = result_.tried[best].misfit.combined;
      if (std::isfinite(m) && (!std::isfinite(b) || m < b)) best = i;
    }
    return best;
  }

  // Refuses the fit when no model so far has a misfit that is a number.
  void require_a_misfit(const std::string& what) const {
    // best() falls back to the first model when none is finite, so testing the model it picks
    // tests them all.
    if (std::isfinite(result_.tried[best()].misfit.combined)) return;
    throw StudyFailure(StudyError{1, "--fit " + axis_names(axes_) + ": " + what + ", " +
                                         misfit_fault(fault_.value_or(Misfit{}))});
  }

 private:
  static double finite_or_infinite(double m) { return std::isfinite(m) ? m : infinity; }

  const WellFile& file_;
  const ModelOptions& options_;
  RoLaw law_;
  std::span<const FitAxis> axes_;
  FitResult& result_;
  std::map<std::vector<double>, std::size_t> index_;
  std::optional<Misfit> fault_;  // the first misfit that is no number
};

// The scan comes first because Brent's method only follows one valley: the scan finds the region
// of the least misfit and the search refines it. The flatness test and the range then reuse the
// models already run.
void fit_one(FitRuns& runs, const FitAxis& axis, FitResult& result) {
  const FitBounds& bounds = axis.bounds;
  const auto evaluate = [&](double value) { return runs.misfit_of({value}); };
  std::vector<double> scan(fit_scan_points);
  std::vector<double> scanned(fit_scan_points);
  for (int i = 0; i < fit_scan_points; ++i) {
    // The fractions run from 0 to 1 inclusive, so both bounds are tried themselves.
    scan[i] = design_value(bounds, static_cast<double>(i) / (fit_scan_points - 1));
    scanned[i] = evaluate(scan[i]);
  }
  runs.require_a_misfit("no " + describe_parameter(axis.parameter) + " from " + number(bounds.low) +
                        " to " + number(bounds.high) + " gives a misfit: at each of the " +
                        std::to_string(fit_scan_points) + " values tried");
  // Failed values are infinite and cannot win, as the check above has made sure that at least one
  // is finite.
  const auto best_scan =
      static_cast<std::size_t>(std::min_element(scanned.begin(), scanned.end()) - scanned.begin());
  // The search is confined to the neighbours of the best scan point. At an end there is just one
  // neighbour: if the first point is best, the interval is scan[0] to scan[1].
  const double low = scan[best_scan == 0 ? 0 : best_scan - 1];
  const double high = scan[std::min<std::size_t>(best_scan + 1, fit_scan_points - 1)];
  std::uintmax_t iterations = brent_max_iterations;
  // The returned minimum is not needed, since evaluate records each point. Taking the best of all
  // tried also covers the case where a scan point beats the search.
  boost::math::tools::brent_find_minima(evaluate, low, high, brent_bits, iterations);

  result.best = runs.best();
  // Copied out rather than held by reference, because result.tried grows, and may move in memory,
  // when the range is computed below.
  const double best_value = result.tried[result.best].values[0];
  const double best_misfit = result.tried[result.best].misfit.combined;

  const double tolerance = flat_tolerance(best_misfit);
  std::size_t near = 0;
  result.flat_low = result.flat_high = best_value;
  for (const FitModel& model : result.tried) {
    // Written as a negation so that a NaN misfit, for which the comparison is false, is skipped
    // too.
    if (!(model.misfit.combined <= best_misfit + tolerance)) continue;
    ++near;
    result.flat_low = std::min(result.flat_low, model.values[0]);
    result.flat_high = std::max(result.flat_high, model.values[0]);
  }
  // Flat needs both a count and a spread: at least three models, the best included, within the
  // tolerance, and covering more than the share flat_spread of the interval.
  result.flat =
      near >= 3 && result.flat_high - result.flat_low > flat_spread * (bounds.high - bounds.low);

  // The range: the crossings of best + 0.5, the points run so far known.
  std::vector<KnownPoint> known;
  // A separate list, because the search for the range adds to result.tried while it uses these
  // points. Models without a misfit enter as infinite.
  for (const FitModel& model : result.tried) {
    const double m = model.misfit.combined;
    known.push_back({scaled(bounds, model.values[0]), std::isfinite(m) ? m : infinity});
  }
  const ProfileRange range = profile_range([&](double x) { return evaluate(unscaled(bounds, x)); },
                                           scaled(bounds, best_value), best_misfit, known);
  // A single parameter always gets a range, even when the misfit is flat; fit_warnings gives the
  // flatness first place in that case.
  result.ranges = {FitRange{true, unscaled(bounds, range.low.x), unscaled(bounds, range.high.x),
                            range.low.at_bound, range.high.at_bound}};
  // The bisection's models may hold a better one than Brent's (rarely, by
  // rounding): the best is the least of all.
  result.best = runs.best();
}

// Searches from several design points, so that a local minimum near one of them does not settle
// the result. The ranges come from the curvature afterwards, because scanning a profile in several
// dimensions would take far more models.
void fit_several(FitRuns& runs, std::span<const FitAxis> axes, FitResult& result) {
  const std::size_t k = axes.size();
  const std::vector<std::vector<double>> design = box_design(k);
  std::vector<std::vector<double>> design_values;
  std::vector<double> design_misfit;
  for (const std::vector<double>& x : design) {
    design_values.push_back(runs.design_values_at(x));
    design_misfit.push_back(runs.misfit_of(design_values.back()));
  }
  runs.require_a_misfit("no values in the intervals give a misfit: at each of the " +
                        std::to_string(design.size()) + " models of the design");

  // Replaces infinity by no_number_objective, so the search and the curvature both get that value
  // wherever a model fails.
  const BoxObjective objective = [&](std::span<const double> x) {
    const double m = runs.misfit_of(runs.values_at(x));
    return std::isfinite(m) ? m : no_number_objective;
  };
  for (const std::size_t start : design_starts(design, design_misfit)) {
    // The break, rather than a skip, relies on design_starts listing better starts first: once one
    // has no misfit, those after it have none either.
    if (!std::isfinite(design_misfit[start])) break;
    minimise_in_box(objective, runs.scaled_values(design_values[start]));
  }
  result.best = runs.best();

  const std::vector<double> best = runs.scaled_values(result.tried[result.best].values);
  // Runs further models around the best point. They are appended to result.tried, so the index in
  // result.best stays valid.
  const Curvature curvature = curvature_at(objective, best);
  // A parameter that the data do not fix keeps these defaults, and its correlations stay at 0.
  result.ranges.assign(k, FitRange{});
  result.correlation.assign(k * k, 0.0);
  for (std::size_t i = 0; i < k; ++i) {
    FitRange& range = result.ranges[i];
    range.fixed = curvature.fixed[i];
    if (!range.fixed) continue;
    // The covariance is a k by k matrix stored by rows, and its diagonal holds the variances in
    // box units. With an interval of 20 to 60, a best at 0.5 and a sigma of 0.2, the range is 0.3
    // to 0.7 of the box, or 32 to 48.
    const double sigma = std::sqrt(curvature.covariance[i * k + i]);
    // The flags are set from the unclipped ends, before the range is cut to the box: a best at 0.9
    // with a sigma of 0.2 reaches 1.1, is flagged as at the high bound and ends at 1.
    range.low_at_bound = best[i] - sigma <= 0;
    range.high_at_bound = best[i] + sigma >= 1;
    range.low = unscaled(axes[i].bounds, std::max(best[i] - sigma, 0.0));
    range.high = unscaled(axes[i].bounds, std::min(best[i] + sigma, 1.0));
    for (std::size_t j = 0; j < k; ++j)
      if (curvature.fixed[j])
        result.correlation[i * k + j] = correlation(curvature.covariance, k, i, j);
  }
  // The stencil's models may hold a better one (the minimum is flat there).
  result.best = runs.best();
}

// Where the value lies in its interval: -1 at the low end, +1 at the high
// end, 0 within.
int end_of(const FitBounds& bounds, double value) {
  const double width = bounds.high - bounds.low;
  // The margin scales with the interval: for 20 to 60 it is 0.00004, so a search that stops just
  // short of the bound still counts as being at it.
  if (value <= bounds.low + at_end * width) return -1;
  if (value >= bounds.high - at_end * width) return 1;
  return 0;
}

std::string with_unit(const std::string& value, const std::string& unit) {
  return unit.empty() ? value : value + " " + unit;
}

}  // namespace

double flat_tolerance(double best_misfit) {
  // Two percent of the misfit, but at least 0.001, so that a near-perfect fit does not shrink the
  // tolerance to nothing. A misfit of 1 gives 0.02; one of 0.01 gives 0.001 instead of 0.0002.
  return std::max(0.02 * best_misfit, 0.001);
}

// The axes keep the order of the targets. Values, ranges and the rows of the correlation matrix
// are all indexed by this order.
std::vector<FitAxis> fit_axes(std::span<const FitTarget> targets, const WellFile& file) {
  std::vector<FitAxis> axes;
  for (const FitTarget& target : targets)
    axes.push_back({target.parameter, fit_bounds(target, file)});
  return axes;
}

FitResult fit_well(const WellFile& file, const ModelOptions& options, RoLaw law,
                   std::span<const FitAxis> axes) {
  FitResult result;
  // runs writes straight into result through a reference, so result has to be declared first.
  // There must be at least one axis, as an empty list would fall through to the search in several
  // dimensions.
  FitRuns runs(file, options, law, axes, result);
  if (axes.size() == 1) {
    fit_one(runs, axes.front(), result);
  } else {
    fit_several(runs, axes, result);
  }
  return result;
}

ModelOptions fitted_options(const ModelOptions& options, std::span<const FitAxis> axes,
                            const FitResult& result) {
  // A copy of the caller's options with just the fitted parameters replaced, set in the order of
  // the axes as they were during the fit.
  ModelOptions fitted = options;
  std::vector<StudyParameter> parameters;
  for (const FitAxis& axis : axes) parameters.push_back(axis.parameter);
  apply_values(parameters, result.best_model().values, fitted);
  return fitted;
}

std::string fit_csv_header(std::span<const FitAxis> axes) {
  std::string text;
  for (const FitAxis& axis : axes) {
    text::append_csv_field(text, parameter_name(axis.parameter));
    text += ',';
  }
  // Has no line end of its own; fit_csv adds it.
  return text + "misfit,misfit_ro,misfit_temperature,misfit_bht";
}

std::string fit_csv(const WellFile& file, std::span<const FitAxis> axes, const FitResult& result) {
  std::vector<const FitModel*> rows;
  for (const FitModel& model : result.tried) rows.push_back(&model);
  // Sorts pointers by their values, first axis first. The list of models itself must keep its
  // order, because result.best is an index into it.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const FitModel* a, const FitModel* b) { return a->values < b->values; });
  const std::array<bool, 3> measured = measured_kinds(file);
  const auto cell = [](std::string& text, double value) {
    text += ',';
    // Anything that is not finite gives an empty cell, which lets callers pass infinity to mean
    // "leave blank".
    if (std::isfinite(value)) text += text::shortest_text(value);
  };
  std::string text = fit_csv_header(axes);
  text += text::csv_line_end;
  for (const FitModel* row : rows) {
    for (std::size_t i = 0; i < row->values.size(); ++i) {
      if (i > 0) text += ',';
      text += text::shortest_text(row->values[i]);
    }
    // A misfit that is no number stays empty, and its parts with it.
    const bool number = std::isfinite(row->misfit.combined);
    cell(text, row->misfit.combined);
    // A part is shown only when the well has that kind of measurement; otherwise the file would
    // give a number for something nobody measured.
    const std::array<double, 3> parts = misfit_parts(row->misfit);
    for (std::size_t kind = 0; kind < parts.size(); ++kind)
      cell(text, number && measured[kind] ? parts[kind] : infinity);
    text += text::csv_line_end;
  }
  return text;
}

std::string fit_report(const WellFile& file, std::span<const FitAxis> axes,
                       const FitResult& result) {
  const FitModel& best = result.best_model();
  std::string parts;
  const std::array<bool, 3> measured = measured_kinds(file);
  const std::array<double, 3> part = misfit_parts(best.misfit);
  for (std::size_t kind = 0; kind < part.size(); ++kind) {
    if (!measured[kind]) continue;
    parts += std::string(parts.empty() ? ": " : ", ") + part_names[kind] + " " + number(part[kind]);
  }
  // A line of at most 80 columns, as the summary's: the models on a line
  // of their own when the parts leave no room.
  const std::string head = "Best fit (misfit " + number(best.misfit.combined) + parts + ";";
  const std::string models = std::to_string(result.tried.size()) + " models, each in fit.csv):\n";
  // The 1 on the left is the joining space, and the 1 on the right allows for the newline inside
  // `models`, which takes no column. A head of 50 characters and a `models` of 30 add up to 81 and
  // still fit in 80 columns.
  std::string text = head.size() + 1 + models.size() <= report_width + 1 ? head + " " + models
                                                                         : head + "\nof " + models;
  // The longest name sets the column, so the best values line up two spaces after it.
  std::size_t width = 0;
  for (const FitAxis& axis : axes)
    width = std::max(width, describe_parameter(axis.parameter).size());
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const std::string name = describe_parameter(axes[i].parameter);
    const std::string unit = parameter_unit(axes[i].parameter, file);
    const FitRange& range = result.ranges[i];
    text += "  " + name + std::string(width - name.size() + 2, ' ') +
            with_unit(number(best.values[i]), unit) + "  (";
    // Without a range there are no numbers to print, and the defaults in range.low and range.high
    // must not be taken for one.
    if (!range.fixed) {
      text += "not fixed by the data)\n";
      continue;
    }
    text += "68%: " + number(range.low) + " to " + with_unit(number(range.high), unit);
    if (range.low_at_bound && range.high_at_bound) {
      text += ", reaching both ends of the interval";
    } else if (range.low_at_bound) {
      text += ", reaching the interval's low end";
    } else if (range.high_at_bound) {
      text += ", reaching the interval's high end";
    }
    text += ")\n";
  }
  const std::size_t k = axes.size();
  // A fit of one parameter leaves the correlation empty, and the loop does not start. Beginning j
  // at i + 1 names each pair once and leaves out the diagonal.
  for (std::size_t i = 0; i < k && !result.correlation.empty(); ++i) {
    for (std::size_t j = i + 1; j < k; ++j) {
      if (!result.ranges[i].fixed || !result.ranges[j].fixed) continue;
      text += "  correlation of " + parameter_name(axes[i].parameter) + " and " +
              parameter_name(axes[j].parameter) + ": " +
              text::fixed_text(result.correlation[i * k + j], 2) + "\n";
    }
  }
  return text;
}

std::vector<std::string> fit_warnings(const WellFile& file, std::span<const FitAxis> axes,
                                      const FitResult& result) {
  std::vector<std::string> warnings;
  const FitModel& best = result.best_model();
  const std::size_t k = axes.size();
  // At most one warning for each parameter, the most basic first: if the data do not fix a value,
  // it means little that it lies at an end of its interval.
  for (std::size_t i = 0; i < k; ++i) {
    const FitAxis& axis = axes[i];
    const std::string name = describe_parameter(axis.parameter);
    const std::string unit = parameter_unit(axis.parameter, file);
    const std::string interval =
        number(axis.bounds.low) + " to " + with_unit(number(axis.bounds.high), unit);
    // Only fit_one works out the flatness; with several parameters the same doubt shows up as a
    // parameter that is not fixed.
    if (k == 1 && result.flat) {
      warnings.push_back("warning: the misfit is flat: every " + name + " from " +
                         number(result.flat_low) + " to " + number(result.flat_high) + " (of " +
                         number(axis.bounds.low) + " to " + number(axis.bounds.high) +
                         ") fits within " + number(flat_tolerance(best.misfit.combined)) +
                         " of the best; the measured data do not fix it\n");
      continue;
    }
    if (!result.ranges[i].fixed) {
      warnings.push_back("warning: the data do not fix the " + name +
                         ": the misfit is flat along it, or along a combination of it with the "
                         "other parameters; it has no 68% range\n");
      continue;
    }
    if (const int end = end_of(axis.bounds, best.values[i]); end != 0) {
      std::string warning = "warning: the best " + name + ", ";
      warning += with_unit(number(best.values[i]), unit);
      warning += std::string(", is at the ") + (end < 0 ? "low" : "high");
      warning +=
          " end of its interval (" + interval + "): the data may ask for a value beyond it\n";
      warnings.push_back(std::move(warning));
    }
  }
  for (std::size_t i = 0; i < k && !result.correlation.empty(); ++i) {
    for (std::size_t j = i + 1; j < k; ++j) {
      const double r = result.correlation[i * k + j];
      // Tests the size whatever the sign, and skips NaN as well. The sign then picks the wording:
      // with a correlation of -0.97, a larger first parameter goes with a smaller second one.
      if (!(std::abs(r) > strong_correlation)) continue;
      warnings.push_back(
          "warning: the data fix a combination of " + parameter_name(axes[i].parameter) + " and " +
          parameter_name(axes[j].parameter) + ", not each: their correlation is " +
          text::fixed_text(r, 2) + " (a larger " + describe_parameter(axes[i].parameter) +
          " with a " + (r < 0 ? "smaller " : "larger ") + describe_parameter(axes[j].parameter) +
          " fits about as well)\n");
    }
  }
  return warnings;
}

}  // namespace well::study
