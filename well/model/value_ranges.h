// The values that a field of a well file, and the option of the model that
// replaces it (the value of a fit or of a sweep), may take: one check for
// both, with the words that say what the value must be.
#pragma once

#include <string>
#include <string_view>

namespace well {

struct ValueRange {
  bool (*holds)(double value);  // false for a value that is not finite
  std::string_view wanted;      // "a gradient of 0 C/km or more"
};

// A regime's surface temperature, C: not below absolute zero.
extern const ValueRange surface_temperature_range;
// A regime's gradient, C/km: 0 or more.
extern const ValueRange gradient_range;
// A regime's heat flow, mW/m2: above 0.
extern const ValueRange heat_flow_range;
// The thickness of an erosion, in the file's units: 0 or more (0: no
// erosion, the lower bound of a fit).
extern const ValueRange erosion_thickness_range;
// A measured or logged temperature, C: from absolute zero to the hottest
// rock a well has met.
extern const ValueRange measured_temperature_range;
// A measured vitrinite reflectance, %Ro: above 0 and no more than the
// highest of anthracite.
extern const ValueRange reflectance_range;
// The SIGMA of a measured %Ro, the standard deviation of ln %Ro: above 0
// and at most 2, a factor of e^2 = 7.4 either way (a wider error says
// nothing of the reflectance between immature and anthracite).
extern const ValueRange ro_sigma_range;
// The SIGMA of a measured or corrected temperature, C: above 0 and at most
// 100 C (a wider error says nothing of a sedimentary column's temperature).
extern const ValueRange temperature_sigma_range;

// "-300 is not a surface temperature of -273.15 C (absolute zero) or more".
std::string outside_text(const ValueRange& range, double value);

}  // namespace well
