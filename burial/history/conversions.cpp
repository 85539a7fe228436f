/*
 * Brings a thickness as read to kilometres, undoing shale compaction on the way.
 */
#include "burial/history/conversions.h"

namespace burial {

float decompact(float thickness, float shale) {
  const double factor = static_cast<double>(compaction_factor) * shale + 1.0;
  return static_cast<float>(static_cast<double>(thickness) * factor);
}

float feet_to_km(float thickness_ft) {
  const double km_per_foot = 12.0 * static_cast<double>(cm_per_inch) / 100000.0;
  return static_cast<float>(km_per_foot * thickness_ft);
}

float convert_thickness(const SetupChoices& setup, const Interval& interval) {
  float thickness = interval.thickness;
  // Decompaction works in the unit as read: 1000 ft with shale 0.5 becomes 2666.65 ft, then about
  // 0.8128 km.
  if (setup.shale_known) thickness = decompact(thickness, interval.shale);
  if (!setup.metric) thickness = feet_to_km(thickness);
  return thickness;
}

}  // namespace burial
