// The content of the burial-history diagram of a well, computed from its
// model: every horizon's burial curve, the isotherms, the oil and gas
// windows through time and depth, the dated erosions and hiatuses, and the
// present-day profiles of %Ro and temperature beside the measured points.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_model.h"
#include "well/study/well_view.h"

namespace well::study {

// The bands shaded as the oil and the gas window, in the measure chosen.
// %Ro: oil from the onset of early oil (0.55) to the onset of wet gas (1.3),
// gas from there to the onset of dry gas (2.0), the zoning used with
// Easy%Ro (J. J. Sweeney and A. K. Burnham 1990, AAPG Bulletin 74(10),
// 1559-1570). TTI: oil from the onset (15) to the end of oil generation
// (160), gas from there to the wet gas preservation deadline (1500)
// (D. W. Waples 1980, AAPG Bulletin 64(6), 916-926).
struct WindowBands {
  double oil_low, oil_high;
  double gas_low, gas_high;
};
WindowBands window_bands(Measure measure);

// A time (Ma) and a depth (km).
struct TimeDepth {
  double time_ma;
  double depth_km;
};

// A line of equal value through time and depth; a NaN depth breaks it
// (where the value lies outside the sediment column at that time).
struct Isoline {
  double level;
  std::vector<TimeDepth> points;
};

// Where a window lies at one time: from top to bottom (km), NaN when the
// rock does not reach it then.
struct BandSlice {
  double time_ma;
  double top_km;
  double bottom_km;
};

struct HorizonCurve {
  std::string name;
  std::vector<TimeDepth> points;  // oldest first
  double present_depth_km;
  double present_temperature_c;
  double present_ro_easy_pct;
  double present_ro_tti_pct;
};

struct BurialDiagram {
  std::string title;
  Measure shading = Measure::ro_easy_pct;
  double oldest_ma = 0;
  double deepest_km = 0;  // the deepest any horizon has been
  std::vector<HorizonCurve> horizons;
  double isotherm_step_c = 10;
  std::vector<Isoline> isotherms;
  std::vector<BandSlice> oil_window, gas_window;
  std::vector<DatedInterval> intervals;
  std::vector<ProfilePoint> temperature_profile;  // the model today
  std::vector<MeasuredPoint> measured_ro, measured_temperatures;
};

// Isotherms every 10 C when the hottest temperature of the well stays at
// or below 100 C, every 20 C above.
double isotherm_step(double hottest_c);

// `maturity` holds one entry per horizon of `model`, in the same order;
// `options` are those the model ran with. The isotherms come from the
// model's columns when it kept them (ModelOptions::columns), else from the
// horizons and the surface temperature of the regime in force.
BurialDiagram burial_diagram(const WellFile& file, const WellResult& model,
                             std::span<const HorizonMaturity> maturity, Measure shading,
                             const ModelOptions& options = {});

}  // namespace well::study
