// Everything the data say, computed once from a file of points: the census,
// the evidence for each data question, the variogram, the gridders' and the
// cross-validation's settings; and from these the report and the
// cross-validation table.
#pragma once

#include <optional>
#include <string>

#include "chooser/evidence/cyclic.h"
#include "chooser/evidence/errors.h"
#include "chooser/evidence/lines.h"
#include "chooser/evidence/trend.h"
#include "chooser/report/report_model.h"
#include "spatial/census.h"
#include "spatial/cross_validation.h"
#include "spatial/methods.h"
#include "spatial/read_points.h"
#include "spatial/variogram.h"

namespace chooser::report {

struct Analysis {
  spatial::PointFile file;
  spatial::Census census;
  evidence::LineEvidence lines;
  evidence::TrendEvidence trend;
  evidence::CyclicEvidence cyclic;
  spatial::VariogramFit variogram;
  evidence::ErrorsEvidence errors;
  spatial::GridderSettings settings;
  spatial::CrossValidationSettings cross_validation;
};

// The file must hold at least one point.
Analysis analyse(spatial::PointFile file);

// The report without its cross-validation table; file_name names the file in
// the census.
Report make_report(const Analysis& analysis, const std::string& file_name,
                   std::optional<bool> reserve);

// The methods cross-validated on the points, sorted by RMSE.
CvPart cross_validation_part(const Analysis& analysis, spatial::Folds folds);

// The gridding method of a recommendation: "polygonal" is nearest neighbour,
// "inverse distance or triangular" inverse distance.
spatial::Method method_of(std::string_view recommendation);

}  // namespace chooser::report
