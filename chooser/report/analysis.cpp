#include "chooser/report/analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "chooser/report/reasoning.h"
#include "chooser/report/text_layout.h"

namespace chooser::report {

using knowledge::Answers;
using knowledge::index_of;
using knowledge::QuestionId;

namespace {

CensusPart census_part(const Analysis& a, const std::string& file_name) {
  const spatial::Census& c = a.census;
  CensusPart part;
  part.file = file_name;
  part.points = c.points;
  part.header = c.header;
  part.duplicates = c.duplicates;
  part.conflicting = c.conflicting;
  part.xmin = c.xmin;
  part.xmax = c.xmax;
  part.ymin = c.ymin;
  part.ymax = c.ymax;
  part.zmin = c.zmin;
  part.zmax = c.zmax;
  part.outlier_rule = "|z - median| > " + number(c.outlier_k, 3) + " x 1.4826 MAD, median " +
                      number(c.median, 6) + ", MAD " + number(c.mad, 4);
  for (const std::size_t i : c.outliers) {
    const spatial::Point& p = a.file.points[i];
    part.outliers.push_back({a.file.point_line[i], p.x, p.y, p.z});
  }
  for (const spatial::SkippedLine& s : c.skipped) part.skipped.push_back({s.line, s.reason});
  return part;
}

std::vector<DataAnswer> data_answers(const Analysis& a) {
  const spatial::VariogramModel& v = a.variogram.best;
  return {
      {QuestionId::errors,
       a.errors.evidence,
       {{"nugget_to_sill", a.errors.nugget_to_sill, ""},
        {"nugget_to_sill_undefined", std::nullopt, a.errors.undefined_ratio},
        {"crossing_rms", a.errors.crossing_rms, ""},
        {"crossings", static_cast<double>(a.errors.crossings), "", true},
        {"variogram_model", std::nullopt, std::string(spatial::kind_name(v.kind))},
        {"nugget", v.nugget, ""},
        {"partial_sill", v.partial_sill, ""},
        {"range", v.range, ""}}},
      {QuestionId::cyclic,
       a.cyclic.evidence,
       {{"wavelength", a.cyclic.wavelength, ""},
        {"direction_deg", a.cyclic.direction_deg, ""},
        {"false_alarm", a.cyclic.false_alarm, ""},
        {"background_ratio", a.cyclic.background_ratio, ""},
        {"background_false_alarm", a.cyclic.background_false_alarm, ""},
        {"levelled_lines", static_cast<double>(a.cyclic.levelled_lines), "", true}}},
      {QuestionId::trend,
       a.trend.evidence,
       {{"order", static_cast<double>(a.trend.order), "", true},
        {"variance_explained", a.trend.variance_explained, ""}}},
      {QuestionId::lines,
       a.lines.evidence,
       {{"clark_evans_r", a.lines.clark_evans_r, ""},
        {"clark_evans_z", a.lines.clark_evans_z, ""},
        {"lines_found", static_cast<double>(a.lines.lines), "", true}}},
  };
}

}  // namespace

Analysis analyse(spatial::PointFile file) {
  Analysis a;
  a.file = std::move(file);
  const spatial::Points& points = a.file.points;
  a.census = spatial::take_census(a.file);
  a.lines = evidence::lines_evidence(points);
  a.trend = evidence::trend_evidence(points);
  a.cyclic = evidence::cyclic_evidence(points, a.trend.residuals, a.lines.line_of_point);
  a.variogram = spatial::fit_variogram(points);
  a.errors = evidence::errors_evidence(points, a.variogram, a.lines.line_of_point);
  a.settings = spatial::default_settings(points, a.variogram);
  // The trend surface of the order the trend test kept (order 1 when none).
  a.settings.trend_surface.order = std::max(1, a.trend.order);
  a.cross_validation = spatial::default_cross_validation(points, a.variogram);
  return a;
}

Report make_report(const Analysis& analysis, const std::string& file_name,
                   std::optional<bool> reserve) {
  Report r;
  r.census = census_part(analysis, file_name);
  r.answers = data_answers(analysis);
  Answers answers{};
  for (const DataAnswer& a : r.answers) answers[index_of(a.question)] = a.evidence.answer;
  r.reasoning = reason(answers, reserve);
  return r;
}

CvPart cross_validation_part(const Analysis& analysis, spatial::Folds folds) {
  const spatial::Points& points = analysis.file.points;
  CvPart part;
  if (folds == spatial::Folds::loo) {
    part.folds = "loo";
    part.folds_text = "Leave-one-out: each point predicted from all the others.";
  } else {
    part.folds = "blocks";
    const spatial::CrossValidationSettings& cv = analysis.cross_validation;
    const double side = cv.block_size > 0 ? cv.block_size : spatial::default_block_size(points);
    part.folds_text = "Spatial blocks: square blocks of side " + number(side, 4) + ", dealt to " +
                      std::to_string(cv.folds) +
                      " folds; each fold is predicted from the points of the others.";
  }
  for (const spatial::CvResult& cv :
       spatial::cross_validate(points, folds, analysis.settings, analysis.cross_validation)) {
    const spatial::MethodInfo& info = spatial::method_info(cv.method);
    part.rows.push_back({std::string(info.name), std::string(info.title), cv.rmse, cv.mean_error,
                         cv.msse, cv.predicted, cv.failed});
  }
  // Methods that predicted every point first, by RMSE; then those that failed
  // on some (their RMSE is over the easier points only, so it does not rank
  // with the others), by RMSE; methods that predicted nothing last.
  std::stable_sort(part.rows.begin(), part.rows.end(), [](const CvRow& a, const CvRow& b) {
    const bool a_has = std::isfinite(a.rmse), b_has = std::isfinite(b.rmse);
    if (a_has != b_has) return a_has;
    if (!a_has) return false;
    const bool a_whole = a.failed == 0, b_whole = b.failed == 0;
    if (a_whole != b_whole) return a_whole;
    return a.rmse < b.rmse;
  });
  return part;
}

spatial::Method method_of(std::string_view recommendation) {
  static constexpr std::array<std::pair<std::string_view, spatial::Method>, 5> table{{
      {"kriging", spatial::Method::kriging},
      {"polygonal", spatial::Method::nearest},
      {"polynomial trend surface", spatial::Method::trend_surface},
      {"double Fourier", spatial::Method::double_fourier},
      {"inverse distance or triangular", spatial::Method::inverse_distance},
  }};
  for (const auto& [text, method] : table)
    if (text == recommendation) return method;
  return spatial::Method::inverse_distance;
}

}  // namespace chooser::report
