#include "well/model/value_ranges.h"

#include <cmath>

#include "text/number_text.h"
#include "well/maturity/easy_ro_kinetics.h"

namespace well {

namespace {

// The hottest rock a well has met: the rhyolite magma that the IDDP-1 well
// at Krafla, Iceland, drilled into at 2.1 km, at about 900 C (W. A. Elders
// et al. 2011, Origin of a rhyolite that intruded a geothermal well while
// drilling at the Krafla volcano, Iceland, Geology 39(3), 231-234); rounded
// up. A measurement hotter than this in a sedimentary well is a slip (of
// units, of a digit).
constexpr double hottest_measured_c = 1000.0;

// The highest rank of coal, anthracite, reaches a mean random vitrinite
// reflectance of 6.0 %; beyond it the organic matter is meta-anthracite
// turning into graphite, no longer the vitrinite of the maturity scale
// (ISO 11760:2005, Classification of coals).
constexpr double highest_reflectance_pct = 6.0;

bool surface_holds(double v) {
  return std::isfinite(v) && v >= absolute_zero_c;
}
bool non_negative(double v) {
  return std::isfinite(v) && v >= 0;
}
bool positive(double v) {
  return std::isfinite(v) && v > 0;
}
bool measured_temperature_holds(double v) {
  return std::isfinite(v) && v >= absolute_zero_c && v <= hottest_measured_c;
}
bool reflectance_holds(double v) {
  return std::isfinite(v) && v > 0 && v <= highest_reflectance_pct;
}

// The widest errors a measurement may state (value_ranges.h).
constexpr double widest_ro_sigma = 2.0;
constexpr double widest_temperature_sigma_c = 100.0;

bool ro_sigma_holds(double v) {
  return std::isfinite(v) && v > 0 && v <= widest_ro_sigma;
}
bool temperature_sigma_holds(double v) {
  return std::isfinite(v) && v > 0 && v <= widest_temperature_sigma_c;
}

}  // namespace

const ValueRange surface_temperature_range{
    surface_holds, "a surface temperature of -273.15 C (absolute zero) or more"};
const ValueRange gradient_range{non_negative, "a gradient of 0 C/km or more"};
const ValueRange heat_flow_range{positive, "a heat flow above 0 mW/m2"};
const ValueRange erosion_thickness_range{non_negative, "an eroded thickness of 0 or more"};
const ValueRange measured_temperature_range{
    measured_temperature_holds,
    "a temperature from -273.15 C (absolute zero) to 1000 C (hotter than any rock a well has "
    "met)"};
const ValueRange reflectance_range{
    reflectance_holds, "a reflectance above 0 and at most 6 %Ro (anthracite's highest)"};
const ValueRange ro_sigma_range{
    ro_sigma_holds, "a standard deviation of ln %Ro above 0 and at most 2 (a factor of 7.4)"};
const ValueRange temperature_sigma_range{temperature_sigma_holds,
                                         "a standard deviation above 0 and at most 100 C"};

std::string outside_text(const ValueRange& range, double value) {
  return text::shortest_text(value) + " is not " + std::string(range.wanted);
}

}  // namespace well
