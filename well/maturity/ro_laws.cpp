// The TTI-%Ro laws, %Ro = exp(p ln TTI - q).
//
// D. W. Waples (1980), Time and temperature in petroleum formation:
// application of Lopatin's method to petroleum exploration, AAPG Bulletin
// 64(6), 916-926, correlates TTI with vitrinite reflectance by tabulated
// pairs, not by constants. p and q here are the least-squares line of
// ln %Ro on ln TTI through the pairs at the paper's maturity thresholds (TTI
// 15, 75, 160, 1500, 65000 at 0.65, 1.00, 1.30, 2.00, 4.80 %Ro; the table
// in tests/data/waples_1980_tti_ro.csv, against whose every point the test
// checks the law): p = 0.2344, q = 1.0108, within 9 % of each pair.
//
// A law holds over the TTI of the pairs it was fitted to and no further:
// beyond the last, Waples's TTI 65000 at 4.80 %Ro (the end of dry gas
// preservation, the top of his table), the power law would climb without
// bound (to some 120 %Ro at 400 C, where Easy%Ro stays below 4.69). %Ro
// from a TTI above it is the law's value at it, 4.89 %Ro: the end of the
// calibrated range, not an extrapolation.
#include "well/maturity/ro_laws.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "well/maturity/fast_exp.h"
#include "well/maturity/horizon_maturity.h"
#include "well/maturity/lanes.h"

namespace well {

namespace {

struct PowerLaw {
  RoLaw law;
  double p;
  double q;
  double highest_tti;  // the last TTI of the table the law was fitted to
};

constexpr std::array power_laws{
    PowerLaw{.law = RoLaw::waples_1980, .p = 0.2344, .q = 1.0108, .highest_tti = 65000.0},
};

constexpr std::array law_table{
    RoLawInfo{.law = RoLaw::waples_1980,
              .name = "waples1980",
              .source = "D. W. Waples (1980), AAPG Bulletin 64(6), 916-926: TTI-%Ro table, "
                        "fitted as %Ro = exp(p ln TTI - q)"},
};

}  // namespace

std::span<const RoLawInfo> ro_laws() {
  return law_table;
}

namespace {

const PowerLaw* power_law(RoLaw law) {
  for (const PowerLaw& entry : power_laws) {
    if (entry.law == law) return &entry;
  }
  return nullptr;
}

// At TTI = 0 the law's limit, 0: the correlation holds no floor.
double ro_at_no_tti(double tti) {
  return tti == 0.0 ? 0.0 : std::nan("");
}

}  // namespace

double ro_from_tti(RoLaw law, double tti) {
  const PowerLaw* entry = power_law(law);
  if (entry == nullptr) return std::nan("");
  if (!(tti > 0.0)) return ro_at_no_tti(tti);
  return fast_exp(entry->p * std::log(std::min(tti, entry->highest_tti)) - entry->q);
}

void ro_from_tti(RoLaw law, std::span<MaturityPoint> points) {
  const PowerLaw* entry = power_law(law);
  std::size_t k = 0;
  if (entry != nullptr) {
    // The exps four points at a time, by the same operations as one.
    for (; k + lane_count <= points.size(); k += lane_count) {
      Lanes exponent;
      for (std::size_t l = 0; l < lane_count; ++l) {
        const double tti = std::min(static_cast<double>(points[k + l].tti), entry->highest_tti);
        exponent[l] = tti > 0.0 ? entry->p * std::log(tti) - entry->q : 0.0;
      }
      const Lanes ro = fast_exp(exponent);
      for (std::size_t l = 0; l < lane_count; ++l) {
        const double tti = points[k + l].tti;
        points[k + l].ro_tti_pct = tti > 0.0 ? ro[l] : ro_at_no_tti(tti);
      }
    }
  }
  for (; k < points.size(); ++k) {
    points[k].ro_tti_pct = ro_from_tti(law, static_cast<double>(points[k].tti));
  }
}

}  // namespace well
