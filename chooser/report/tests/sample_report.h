// A report filled by hand, as the data's evidence would fill it: for the
// writers' tests.
#pragma once

#include "chooser/report/reasoning.h"
#include "chooser/report/report_model.h"

namespace chooser::report::testing {

inline evidence::Evidence evidence(bool answer, std::string statistic, double value,
                                   double threshold, std::string summary, std::string detail) {
  return {answer, std::move(statistic), value, threshold, std::move(summary), std::move(detail)};
}

// Line data without large errors, cycles or trend: the rules say polygonal
// (rule 6) when the grid is not for reserves.
inline Report line_survey_report(std::optional<bool> reserve) {
  Report r;
  r.census.file = "survey.xyz";
  r.census.points = 1010;
  r.census.header = true;
  r.census.duplicates = 2;
  r.census.conflicting = 1;
  r.census.xmin = 0.5;
  r.census.xmax = 999.25;
  r.census.ymin = 48;
  r.census.ymax = 952;
  r.census.zmin = 99.5;
  r.census.zmax = 131;
  r.census.outlier_rule = "|z - median| > 3.5 x 1.4826 MAD";
  r.census.outliers = {{17, 10, 50, 400}};
  r.census.skipped = {{5, "2 values"}, {9, "not a number: 'abc'"}};
  r.answers = {
      {knowledge::QuestionId::errors,
       evidence(false, "nugget-to-sill ratio", 0.08, 0.5, "Nugget 8% of the sill: small errors.",
                "A spherical variogram fits best."),
       {{"nugget_to_sill", 0.08, ""}, {"crossing_rms", std::nullopt, ""}}},
      {knowledge::QuestionId::cyclic,
       evidence(false, "share of residual variance in the strongest wave", 0.03, 0.25,
                "No wave stands out.", ""),
       {{"wavelength", 310.0, ""}}},
      {knowledge::QuestionId::trend,
       evidence(false, "variance explained", 0.04, 0.3, "No trend surface explains much.", ""),
       {{"order", 0.0, ""}}},
      {knowledge::QuestionId::lines,
       evidence(true, "share of points on lines", 0.97, 0.6,
                "97% of the points lie on 10 straight lines.", "Clark-Evans R 0.21."),
       {{"clark_evans_r", 0.21, ""}, {"lines_found", 10.0, ""}}},
  };
  knowledge::Answers data{};
  for (const DataAnswer& a : r.answers) data[knowledge::index_of(a.question)] = a.evidence.answer;
  r.reasoning = reason(data, reserve);
  r.cross_validation =
      CvPart{"blocks",
             "5 spatial blocks, each left out in turn",
             {{"kriging", "ordinary kriging", 1.25, -0.02, 1.04, 1010, 0},
              {"idw", "inverse distance", 1.75, 0.1, std::nullopt, 1000, 10},
              {"triangulation", "triangulation", std::numeric_limits<double>::quiet_NaN(), 0,
               std::nullopt, 0, 1010}}};
  return r;
}

}  // namespace chooser::report::testing
