// The thresholds of the oil and gas windows.
//
// TTI: D. W. Waples (1980), AAPG Bulletin 64(6), 916-926, abstract and
// table of TTI thresholds: 15 onset of oil generation, 75 peak oil
// generation, 160 end of oil generation, about 1,500 wet gas preservation
// deadline, above 65,000 dry gas preservation deadline.
// %Ro: the oil window from about 0.55 to 1.3 %Ro, wet gas (condensate) to
// 2.0 %Ro and dry gas beyond (B. P. Tissot and D. H. Welte 1984, Petroleum
// Formation and Occurrence, 2nd ed., Springer, Berlin, on the zones of
// hydrocarbon generation), the oil window split at 0.7 and 1.0 %Ro into its
// early, main and late parts.
#include <array>

#include "well/maturity/horizon_maturity.h"

namespace well {

namespace {

constexpr std::array thresholds{
    Threshold{Measure::tti, 15.0, "onset of oil"},
    Threshold{Measure::tti, 75.0, "peak of oil"},
    Threshold{Measure::tti, 160.0, "end of oil"},
    Threshold{Measure::tti, 1500.0, "end of wet gas"},
    Threshold{Measure::tti, 65000.0, "end of dry gas"},
    Threshold{Measure::ro_easy_pct, 0.55, "onset of early oil"},
    Threshold{Measure::ro_easy_pct, 0.7, "onset of main oil"},
    Threshold{Measure::ro_easy_pct, 1.0, "onset of late oil"},
    Threshold{Measure::ro_easy_pct, 1.3, "onset of wet gas"},
    Threshold{Measure::ro_easy_pct, 2.0, "onset of dry gas"},
};

}  // namespace

std::span<const Threshold> window_thresholds() {
  return thresholds;
}

std::string_view measure_name(Measure measure) {
  return measure == Measure::tti ? "tti" : "ro_easy_pct";
}

}  // namespace well
