#include "chooser/report/grid_output.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace chooser::report {

double default_cell(const spatial::Census& census) {
  const double longer = std::max(census.xmax - census.xmin, census.ymax - census.ymin);
  return longer > 0 ? longer / 100.0 : 0.0;
}

void add_grid_file(output::OutputSet& set, const spatial::Grid& grid, const std::string& path) {
  std::string ext = path.substr(std::min(path.size(), path.find_last_of('.') + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::ostream& out = set.add(path);
  if (ext == "grd") {
    spatial::write_surfer_ascii(out, grid);
  } else {
    spatial::write_esri_ascii(out, grid);
  }
}

}  // namespace chooser::report
