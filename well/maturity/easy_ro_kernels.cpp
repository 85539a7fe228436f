// The one kernel of easy_ro_kernels.h kept out of line: the integrals by
// the exact form, taken only for the temperatures above 580 C and the steps
// across it.
#include "well/maturity/easy_ro_kernels.h"

#include <cstddef>

#include "well/maturity/lanes.h"
#include "well/maturity/temperature_integral.h"

namespace well::easy_ro_detail {

[[gnu::noinline]] void exact_block_integral(double per_energy, const double* kelvin_boltzmann,
                                            std::size_t b, double* integral) {
  for (std::size_t l = 0; l < lane_count; ++l) {
    integral[l] = kelvin_boltzmann[l] * exact_scaled_e2(energies[b * lane_count + l] * per_energy);
  }
}

}  // namespace well::easy_ro_detail
