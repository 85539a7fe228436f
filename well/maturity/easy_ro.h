// Easy%Ro: vitrinite reflectance from 20 parallel first-order reactions
// integrated along a time-temperature path, temperature linear in time
// within each step.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "well/maturity/easy_ro_kinetics.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

// Room after the last reaction for four lanes read from any reaction on.
inline constexpr std::size_t padded_reactions = easy_ro_kinetics.reaction_count + 4;

// What is left of each reaction's share, as the sum over the path of
// integral k_i dt (the reaction's "exposure"): fraction left = exp(-s_i).
// Reactions are taken four at a time; the blocks before live_block are
// spent (every exposure beyond spent_exposure: 1 - exp(-s) is 1 to 1e-16)
// and no longer followed. The exposures past the last reaction stay 0.
struct EasyRoState {
  std::array<double, padded_reactions> exposure{};
  std::size_t live_block = 0;
};

inline constexpr double spent_exposure = 37.0;

// Temperature-dependent terms of every reaction at one temperature,
// computed once per path point and shared by the steps on either side.
struct EasyRoPointTerms {
  double kelvin = 0.0;
  std::array<double, easy_ro_kinetics.reaction_count> boltzmann{};  // exp(-E_i / R T)
  std::array<double, easy_ro_kinetics.reaction_count> integral{};   // int_0^T exp(-E_i/RT') dT'
  // The integrals by the fit for large E / R T (the temperature is below
  // 580 C), else by the form for small; a step takes both ends by one form.
  bool large_x = true;
};

// The terms at a temperature, the integrals from block first_block on.
void easy_ro_point_terms(double temperature_c, EasyRoPointTerms& terms,
                         std::size_t first_block = 0);

// Adds to state the exposure of the step of duration_ma from `from` to `to`
// (nothing when it takes no time or goes back in time).
void easy_ro_step(const EasyRoPointTerms& from, const EasyRoPointTerms& to, double duration_ma,
                  EasyRoState& state);
// The same from the state before the step into the state after it.
void easy_ro_step(const EasyRoPointTerms& from, const EasyRoPointTerms& to, double duration_ma,
                  const EasyRoState& before, EasyRoState& after);

// %Ro of the state: exp(-1.6 + 3.7 F), F the reacted fraction.
double easy_ro_of(const EasyRoState& state);

// %Ro along the path at every point into ro (its size the path's); the first
// time each of the increasing values thresholds is reached into crossings
// (empty when never), solved inside the step where it happens.
void easy_ro_path(std::span<const PathPoint> path, std::span<const double> thresholds,
                  std::span<double> ro, std::span<std::optional<double>> crossings);

}  // namespace well
