// The crossing solver of Easy%Ro: where inside a step %Ro reaches a
// threshold, by the state API at fractions of the step.
#include "well/maturity/easy_ro_crossing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "well/maturity/easy_ro.h"
#include "well/maturity/easy_ro_kernels.h"
#include "well/maturity/fast_exp.h"
#include "well/maturity/lanes.h"

namespace well::easy_ro_detail {

namespace {

// The reacted fraction F at the fraction u of a step that starts at
// (temperature from_c, state start, terms from) and lasts duration_ma, the
// temperature linear in time, and its derivative dF/du = sum f_i exp(-s_i)
// ds_i/du with ds_i/du = A duration exp(-E_i / R T(u)).
struct ReactedAt {
  double reacted;
  double slope;
};

EASY_RO_KERNEL ReactedAt reacted_at(double u, double from_c, double to_c, double duration_ma,
                                    const EasyRoPointTerms& from, const EasyRoState& start) {
  EasyRoPointTerms partial;
  easy_ro_point_terms(from_c + u * (to_c - from_c), partial, start.live_block);
  EasyRoState part = start;
  easy_ro_step(from, partial, u * duration_ma, part);
  const double scale = kinetics.frequency_factor_per_s * duration_ma * seconds_per_myr;
  Lanes reacted{};
  Lanes slope{};
  for (std::size_t b = part.live_block; b < blocks; ++b) {
    const std::size_t i = b * lane_count;
    const Lanes left = fast_exp(-load_lanes(&part.exposure[i]));
    const Lanes f = load_lanes(&kinetics.factors[i]);
    reacted += f * (1.0 - left);
    slope += f * left * (scale * load_lanes(&partial.boltzmann[i]));
  }
  return {spent_factors[part.live_block] + ((reacted[0] + reacted[1]) + (reacted[2] + reacted[3])),
          (slope[0] + slope[1]) + (slope[2] + slope[3])};
}

// A Newton step on the fraction of a step below which it is the last.
constexpr double final_newton_step = 1e-8;

}  // namespace

// The fraction of the step at which %Ro reaches target, ro_from < target
// <= ro_to: Newton's method on F(u) = F(target), kept inside the bracket
// of the values tried (bisection when a step would leave it).
double crossing_fraction(double from_c, double to_c, double duration_ma,
                         const EasyRoPointTerms& from, const EasyRoState& start, double ro_from,
                         double ro_to, double target) {
  const auto reacted_of = [](double ro) {
    return (std::log(ro) - kinetics.ro_ln_intercept) / kinetics.ro_ln_slope;
  };
  const double wanted = reacted_of(target);
  const double at_start = reacted_of(ro_from);
  const double at_end = reacted_of(ro_to);
  if (!(at_end > at_start)) return 1.0;
  double low = 0.0;
  double high = 1.0;
  double u = std::clamp((wanted - at_start) / (at_end - at_start), 0.0, 1.0);
  for (int iteration = 0; iteration < 60; ++iteration) {
    const ReactedAt at = reacted_at(u, from_c, to_c, duration_ma, from, start);
    const double misfit = at.reacted - wanted;
    if (misfit < 0.0) {
      low = u;
    } else {
      high = u;
    }
    if (std::fabs(misfit) <= 1e-15 || high - low <= 1e-15) break;
    double next = at.slope > 0.0 ? u - misfit / at.slope : 0.5 * (low + high);
    if (!(next > low && next < high)) {
      next = 0.5 * (low + high);
    } else if (std::fabs(next - u) <= final_newton_step) {
      // Newton's error after a step is of the order of the step's square:
      // this one lands as close as the misfit tolerance resolves (on the
      // benchmark's paths and on random ones within 2e-11 Ma of iterating on),
      // not worth another evaluation.
      u = next;
      break;
    }
    if (std::fabs(next - u) <= 1e-15) break;
    u = next;
  }
  return u;
}

}  // namespace well::easy_ro_detail
