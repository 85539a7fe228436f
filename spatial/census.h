// The census of a point file: how many points, where, and which of them need
// a second look.
#pragma once

#include <cstddef>
#include <vector>

#include "spatial/read_points.h"

namespace spatial {

struct Census {
  std::size_t points = 0;
  // Points that repeat an earlier point exactly (same x, y and z).
  std::size_t duplicates = 0;
  // Points that share their x and y with another point of a different z.
  std::size_t conflicting = 0;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;  // 0 when no points
  // Indices of the robust outliers: |z - median| > k * 1.4826 * MAD, with
  // k = outlier_k (the modified z-score above 3.5). None when MAD is zero.
  std::vector<std::size_t> outliers;
  double median = 0, mad = 0;  // median of z and median absolute deviation
  double outlier_k = 3.5;
  std::vector<std::size_t> duplicate_points;    // indices counted in duplicates
  std::vector<std::size_t> conflicting_points;  // indices counted in conflicting
  bool header = false;
  std::vector<SkippedLine> skipped;  // the lines that were not points
};

Census take_census(const PointFile& file);

}  // namespace spatial
