// What the study reads from a well file beyond the model itself: its
// erosion events, its measured data in kilometres, its dated events.
#pragma once

#include <string>
#include <vector>

#include "well/model/well_model.h"

namespace well::study {

// A depth (km below the present surface) and a value measured there.
struct MeasuredPoint {
  double depth_km;
  double value;
};

// A dated interval of the history that the diagram marks.
struct DatedInterval {
  enum class Kind { erosion, hiatus };
  Kind kind;
  double from_ma;  // the older end
  double to_ma;    // the younger end
};

std::string well_title(const WellFile& file);
int erosion_count(const WellFile& file);
// The thickness of the n-th erosion (1-based) in the file's units.
double erosion_thickness(const WellFile& file, int n);
// The file's length unit: true for feet, false for metres.
bool well_in_feet(const WellFile& file);
// How many measured %Ro and temperatures the file holds.
std::size_t measurement_count(const WellFile& file);
std::vector<MeasuredPoint> measured_ro(const WellFile& file);
// Corrected temperatures, bottom-hole temperatures included after their
// correction.
std::vector<MeasuredPoint> measured_temperatures(const WellFile& file);
std::vector<DatedInterval> dated_intervals(const WellFile& file);

}  // namespace well::study
