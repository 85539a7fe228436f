// The state API of Easy%Ro: the temperature terms of a point, the step of
// a state's exposures from one point to the next, and %Ro of a state.
#include <cstddef>

#include "well/maturity/easy_ro.h"
#include "well/maturity/easy_ro_kernels.h"

namespace well {

using namespace easy_ro_detail;

EASY_RO_KERNEL void easy_ro_point_terms(double temperature_c, EasyRoPointTerms& terms,
                                        std::size_t first_block) {
  const double kelvin = temperature_c + zero_celsius_kelvin;
  const double per_energy = per_energy_of(kelvin);
  fill_terms(kelvin, per_energy, first_boltzmann(per_energy), step_boltzmann(per_energy), terms,
             first_block, large_x(kelvin));
}

EASY_RO_KERNEL void easy_ro_step(const EasyRoPointTerms& from, const EasyRoPointTerms& to,
                                 double duration_ma, const EasyRoState& before,
                                 EasyRoState& after) {
  step_state(from, to, duration_ma, before, after);
}

void easy_ro_step(const EasyRoPointTerms& from, const EasyRoPointTerms& to, double duration_ma,
                  EasyRoState& state) {
  easy_ro_step(from, to, duration_ma, state, state);
}

EASY_RO_KERNEL double easy_ro_of(const EasyRoState& state) {
  return ro_of_reacted(reacted_fraction(state));
}

}  // namespace well
