// Fuzzes reading a point file, its census and the three evidences with
// arbitrary bytes: no crash, and what is read keeps its promises (finite
// points, line numbers rising, reasons fit for a terminal, one line per point).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chooser/evidence/cyclic.h"
#include "chooser/evidence/lines.h"
#include "chooser/evidence/trend.h"
#include "spatial/census.h"
#include "spatial/read_points.h"
#include "text/terminal_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace spatial;
  using namespace chooser::evidence;
  const PointFile file = read_points(std::string_view(reinterpret_cast<const char*>(data), size));
  if (file.points.size() != file.point_line.size()) std::abort();
  int last = 0;
  for (std::size_t i = 0; i < file.points.size(); ++i) {
    const Point& p = file.points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
    if (file.point_line[i] <= last) std::abort();
    last = file.point_line[i];
  }
  for (const SkippedLine& s : file.skipped) {
    if (s.line < 1 || s.reason.empty()) std::abort();
    if (text::terminal_text(s.reason) != s.reason) std::abort();  // nothing left to escape
  }
  const Census census = take_census(file);
  if (census.points != file.points.size() || census.duplicates > census.points) std::abort();
  const LineEvidence lines = lines_evidence(file.points);
  if (lines.line_of_point.size() != file.points.size()) std::abort();
  const TrendEvidence trend = trend_evidence(file.points);
  if (trend.residuals.size() != file.points.size()) std::abort();
  const CyclicEvidence cyclic = cyclic_evidence(file.points, trend.residuals);
  if (cyclic.evidence.summary.empty()) std::abort();
  return 0;
}
