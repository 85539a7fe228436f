/*
 * Copies values out of a WellFile into plain numbers and small lists for the study; nothing is
 * cached between calls, so they may come in any order.
 */
#include "well/study/well_view.h"

#include "well/model/calibration.h"

namespace well::study {

std::string well_title(const WellFile& file) {
  return file.title;
}
int erosion_count(const WellFile& file) {
  return static_cast<int>(file.erosions.size());
}
double erosion_thickness(const WellFile& file, int n) {
  // For n = 1 this reads index 0; n = 0 wraps to a huge index, so at() throws std::out_of_range,
  // as it does past the last erosion.
  return file.erosions.at(static_cast<std::size_t>(n - 1)).thickness;
}
bool well_in_feet(const WellFile& file) {
  return file.feet;
}
std::size_t measurement_count(const WellFile& file) {
  return file.ro.size() + file.temperatures.size() + file.bhts.size();
}

std::vector<MeasuredPoint> measured_ro(const WellFile& file) {
  std::vector<MeasuredPoint> points;
  for (const auto& d : file.ro) points.push_back({d.depth_km, d.percent});
  return points;
}

std::vector<MeasuredPoint> measured_temperatures(const WellFile& file) {
  std::vector<MeasuredPoint> points;
  for (const auto& d : file.temperatures) points.push_back({d.depth_km, d.temperature_c});
  // Corrected values follow the direct ones, so the list as a whole is not ordered by depth.
  for (const auto& d : corrected_temperatures(file))
    points.push_back({d.depth_km, d.temperature_c});
  return points;
}

std::vector<DatedInterval> dated_intervals(const WellFile& file) {
  std::vector<DatedInterval> out;
  // Erosions come first, then hiatuses, each in file order rather than merged by age.
  for (const auto& e : file.erosions)
    out.push_back({DatedInterval::Kind::erosion, e.age_from_ma, e.age_to_ma});
  for (const auto& h : file.hiatuses)
    out.push_back({DatedInterval::Kind::hiatus, h.age_from_ma, h.age_to_ma});
  return out;
}

}  // namespace well::study
