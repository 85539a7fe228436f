// The constants of Easy%Ro, in one table.
//
// J. J. Sweeney and A. K. Burnham (1990), Evaluation of a simple model of
// vitrinite reflectance based on chemical kinetics, AAPG Bulletin 74(10),
// 1559-1570: 20 parallel first-order reactions with one frequency factor,
// activation energies 34, 36, ... 72 kcal/mol and their stoichiometric
// factors (the paper's table of the distribution of activation energies),
// and %Ro = exp(-1.6 + 3.7 F), F the reacted fraction of the total.
#pragma once

#include <array>
#include <cstddef>

namespace well {

struct EasyRoKinetics {
  static constexpr std::size_t reaction_count = 20;
  double frequency_factor_per_s;     // A, 1/s
  double first_energy_kcal_per_mol;  // E of the first reaction
  double energy_step_kcal_per_mol;   // E_i = first + i * step
  std::array<double, reaction_count> factors;
  double ro_ln_intercept;  // ln %Ro = intercept + slope * F
  double ro_ln_slope;
};

inline constexpr EasyRoKinetics easy_ro_kinetics{
    .frequency_factor_per_s = 1.0e13,
    .first_energy_kcal_per_mol = 34.0,
    .energy_step_kcal_per_mol = 2.0,
    .factors = {0.03, 0.03, 0.04, 0.04, 0.05, 0.05, 0.06, 0.04, 0.04, 0.07,
                0.06, 0.06, 0.06, 0.05, 0.05, 0.04, 0.03, 0.02, 0.02, 0.01},
    .ro_ln_intercept = -1.6,
    .ro_ln_slope = 3.7,
};

// The molar gas constant in kcal/(mol K): R = 8.314462618 J/(mol K) (CODATA
// 2018, E. Tiesinga et al. 2021, Reviews of Modern Physics 93, 025010) over
// the thermochemical calorie, 4.184 J, in which kinetic energies are given.
inline constexpr double gas_constant_kcal = 8.314462618 / 4184.0;

// Kelvin at 0 degrees C.
inline constexpr double zero_celsius_kelvin = 273.15;
// No temperature is below it.
inline constexpr double absolute_zero_c = -zero_celsius_kelvin;

// Seconds in a million years of 365.25 days (the Julian year, IAU).
inline constexpr double seconds_per_myr = 1.0e6 * 365.25 * 86400.0;

}  // namespace well
