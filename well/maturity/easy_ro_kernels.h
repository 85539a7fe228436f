// The kernels of Easy%Ro, internal to this library: the reactions'
// constants in blocks of four lanes, the temperature terms of a point, the
// step of the exposures between two points, and the reacted fraction and
// %Ro of a state by their tiers, for a state alone and along a path. The
// state API (easy_ro_state.cpp), the chunked path (easy_ro_path.cpp) and
// the crossing solver (easy_ro_crossing.cpp) are built of them: every
// function here but one is always inlined into the kernels that call it,
// which are built for each instruction set level (EASY_RO_KERNEL). Every
// error bound stated here is held, tier by tier, by a row of
// tests/easy_ro_bounds_test.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "well/maturity/easy_ro.h"
#include "well/maturity/fast_exp.h"
#include "well/maturity/lanes.h"
#include "well/maturity/temperature_integral.h"

// The loops over the reactions below work on four lanes at a time; on
// x86-64 each kernel is also built for the AVX2 and FMA level, taken at
// load time where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_ADDRESS__)
#define EASY_RO_KERNEL __attribute__((target_clones("default", "arch=x86-64-v3")))
#else
#define EASY_RO_KERNEL
#endif

namespace well::easy_ro_detail {

inline constexpr const EasyRoKinetics& kinetics = easy_ro_kinetics;
inline constexpr std::size_t reactions = EasyRoKinetics::reaction_count;

// Below this spread of E / R T over a step (for the highest energy), the
// step is integrated at its mean temperature: the error of that is below
// spread^2 / 24 relative, while the difference of the two closed-form
// integrals would lose digits.
inline constexpr double isothermal_spread = 1.0e-4;

// The activation energy of every reaction, kcal/mol.
inline constexpr std::array<double, reactions> energies = [] {
  std::array<double, reactions> e{};
  for (std::size_t i = 0; i < reactions; ++i) {
    e[i] = kinetics.first_energy_kcal_per_mol +
           kinetics.energy_step_kcal_per_mol * static_cast<double>(i);
  }
  return e;
}();

inline constexpr std::size_t blocks = reactions / lane_count;
static_assert(reactions % lane_count == 0);

// The sum of the factors of the blocks before each block: the reacted
// fraction of the spent ones.
inline constexpr std::array<double, blocks + 1> spent_factors = [] {
  std::array<double, blocks + 1> sums{};
  for (std::size_t b = 0; b < blocks; ++b) {
    double block = 0.0;
    for (std::size_t j = 0; j < lane_count; ++j) block += kinetics.factors[b * lane_count + j];
    sums[b + 1] = sums[b] + block;
  }
  return sums;
}();

// The sum of the factors of the reactions before each reaction.
inline constexpr std::array<double, reactions + 1> factors_before = [] {
  std::array<double, reactions + 1> sums{};
  for (std::size_t i = 0; i < reactions; ++i) sums[i + 1] = sums[i] + kinetics.factors[i];
  return sums;
}();

// The factors, 0 past the last reaction.
inline constexpr std::array<double, padded_reactions> padded_factors = [] {
  std::array<double, padded_reactions> f{};
  for (std::size_t i = 0; i < reactions; ++i) f[i] = kinetics.factors[i];
  return f;
}();

// Below this exposure, a reaction is left out of F along a path.
inline constexpr double unread_exposure = 1.0e-13;

// 1 - exp(-s) by its Maclaurin series: the series alternates with terms
// falling in size, so the remainder is below the first term left out (M.
// Abramowitz and I. A. Stegun 1964, Handbook of Mathematical Functions, eq.
// 4.2.1; the bound of an alternating series). Below tiny_exposure, s (1 -
// s / 2) is within s^3 / 6 < 2e-25 of it, below path_tiny_exposure within
// 2e-16; below small_exposure the series to s^7 is within s^8 / 8! < 1e-18,
// the series to s^5 within s^6 / 6! < 9e-14.
inline constexpr double tiny_exposure = 1.0e-8;
inline constexpr double path_tiny_exposure = 1.0e-5;
inline constexpr double small_exposure = 0.02;

// sum_{k=1..terms} (-1)^(k+1) s^k / k! by Horner's rule.
template <int terms>
[[gnu::always_inline]] inline Lanes reacted_series(Lanes s) {
  constexpr std::array<double, terms> coefficients = [] {
    std::array<double, terms> c{};
    double term = 1.0;
    for (int k = 1; k <= terms; ++k) {
      term /= k;
      c[k - 1] = k % 2 == 1 ? term : -term;
    }
    return c;
  }();
  Lanes sum = splat(coefficients[terms - 1]);
  for (int k = terms - 2; k >= 0; --k) sum = coefficients[k] + s * sum;
  return s * sum;
}

// exp(-E_i / R T) of the reactions of block first_block from those of the
// first reaction and of the energy step, by the ratio of neighbouring
// energies: a lane of the first block within three roundings of first times
// a power of ratio, and each block after it one product by ratio4 (which
// carries four times ratio's relative error and three roundings); into
// ratio4 the step of four.
[[gnu::always_inline]] inline Lanes block_boltzmann(double first, double ratio,
                                                    std::size_t first_block, double& ratio4) {
  const double ratio2 = ratio * ratio;
  ratio4 = ratio2 * ratio2;
  Lanes boltzmann{first, first * ratio, first * ratio2, first * ratio2 * ratio};
  for (std::size_t b = 0; b < first_block; ++b) boltzmann *= ratio4;
  return boltzmann;
}

// T exp(-x) exp(x) E2(x), x = E_i / R T, of block b from per_energy = 1 / R
// T and T times its Boltzmann factors, by the fit for large x (which must
// hold for the block's lowest energy).
[[gnu::always_inline]] inline Lanes block_integral(double per_energy, Lanes kelvin_boltzmann,
                                                   std::size_t b) {
  return kelvin_boltzmann * large_scaled_e2(load_lanes(&energies[b * lane_count]) * per_energy);
}
// The same for any x into integral (four values), by the exact form: for
// the temperatures above 580 C and the steps across it, out of the way of
// the loops.
void exact_block_integral(double per_energy, const double* kelvin_boltzmann, std::size_t b,
                          double* integral);

// The temperatures whose integrals take the fit for large x: those where
// even the lowest energy's E / R T is at least large_e2_min_x (to a
// rounding).
inline constexpr double large_x_kelvin =
    kinetics.first_energy_kcal_per_mol / (gas_constant_kcal * large_e2_min_x);
[[gnu::always_inline]] inline bool large_x(double kelvin) {
  return kelvin <= large_x_kelvin;
}

// The Boltzmann factors of every reaction at a temperature and the
// temperature integrals of the blocks from first_block on, from 1 / R T and
// the Boltzmann factors of the first reaction and of the energy step; by
// the fit for large x when large (which large_x must allow), else by the
// form for small x.
[[gnu::always_inline]] inline void fill_terms(double kelvin, double per_energy, double first,
                                              double ratio, EasyRoPointTerms& terms,
                                              std::size_t first_block, bool large) {
  terms.kelvin = kelvin;
  terms.large_x = large;
  double ratio4 = 0.0;
  Lanes boltzmann = block_boltzmann(first, ratio, 0, ratio4);
  for (std::size_t b = 0; b < blocks; ++b) {
    store_lanes(&terms.boltzmann[b * lane_count], boltzmann);
    if (b >= first_block) {
      if (large) {
        store_lanes(&terms.integral[b * lane_count],
                    block_integral(per_energy, kelvin * boltzmann, b));
      } else {
        std::array<double, lane_count> kelvin_boltzmann{};
        store_lanes(kelvin_boltzmann.data(), kelvin * boltzmann);
        exact_block_integral(per_energy, kelvin_boltzmann.data(), b,
                             &terms.integral[b * lane_count]);
      }
    }
    boltzmann *= ratio4;
  }
}

// A step along a path to a point at kelvin (per_energy, first, ratio as
// fill_terms takes them) from one whose integrals from holds, per_kelvin =
// A dt / (T_to - T_from): the integrals of the live blocks at the point
// into to and the exposures after the step into after, in one pass.
[[gnu::always_inline]] inline void step_blocks_to(double per_energy, Lanes kelvin_boltzmann,
                                                  double ratio4, const EasyRoPointTerms& from,
                                                  EasyRoPointTerms& to, double per_kelvin,
                                                  const EasyRoState& before, EasyRoState& after) {
  for (std::size_t b = before.live_block; b < blocks; ++b) {
    const std::size_t i = b * lane_count;
    const Lanes integral = block_integral(per_energy, kelvin_boltzmann, b);
    store_lanes(&to.integral[i], integral);
    store_lanes(&after.exposure[i], load_lanes(&before.exposure[i]) +
                                        per_kelvin * (integral - load_lanes(&from.integral[i])));
    kelvin_boltzmann *= ratio4;
  }
}

template <class Value>
[[gnu::always_inline]] inline Value per_energy_of(Value kelvin) {
  return 1.0 / (gas_constant_kcal * kelvin);
}
template <class Value>
[[gnu::always_inline]] inline Value step_boltzmann(Value per_energy) {
  return fast_exp(-kinetics.energy_step_kcal_per_mol * per_energy);
}

// The first energy is 17 energy steps: exp(-E_0 / R T) = q^17 with q =
// exp(-(E_1 - E_0) / R T), by four squarings and one product. q^17 carries
// 17 times q's relative error and the five roundings, those of the first
// three squarings multiplied by the squarings after them (8, 4 and 2 times):
// with q within two units in the last place, q^17 within 17 x 2 + 8 of
// them, for the cost of no second exp.
inline constexpr double first_energy_steps = 17.0;
static_assert(kinetics.first_energy_kcal_per_mol ==
              first_energy_steps * kinetics.energy_step_kcal_per_mol);

template <class Value>
[[gnu::always_inline]] inline Value first_boltzmann_of_step(Value ratio) {
  const Value ratio2 = ratio * ratio;
  const Value ratio4 = ratio2 * ratio2;
  const Value ratio8 = ratio4 * ratio4;
  return ratio8 * ratio8 * ratio;
}
template <class Value>
[[gnu::always_inline]] inline Value first_boltzmann(Value per_energy) {
  return first_boltzmann_of_step(step_boltzmann(per_energy));
}

[[gnu::always_inline]] inline void step_state(const EasyRoPointTerms& from,
                                              const EasyRoPointTerms& to, double duration_ma,
                                              const EasyRoState& before, EasyRoState& after) {
  after.live_block = before.live_block;
  const double scale = duration_ma > 0.0
                           ? kinetics.frequency_factor_per_s * duration_ma * seconds_per_myr
                           : 0.0;  // a step that takes no time, or goes back, adds nothing
  const double spread =
      std::fabs(energies.back() / gas_constant_kcal * (1.0 / from.kelvin - 1.0 / to.kelvin));
  if (scale == 0.0 || spread < isothermal_spread) [[unlikely]] {
    EasyRoPointTerms mean;
    const double kelvin = 0.5 * (from.kelvin + to.kelvin);
    const double per_energy = per_energy_of(kelvin);
    fill_terms(kelvin, per_energy, first_boltzmann(per_energy), step_boltzmann(per_energy), mean,
               blocks, large_x(kelvin));
    for (std::size_t b = before.live_block; b < blocks; ++b) {
      const std::size_t i = b * lane_count;
      store_lanes(&after.exposure[i],
                  load_lanes(&before.exposure[i]) + scale * load_lanes(&mean.boltzmann[i]));
    }
  } else {
    // A step across 580 C takes both ends by the form for small x: the
    // difference of two forms would carry the error of the rougher one over
    // the step's small change of the integral.
    const EasyRoPointTerms* start = &from;
    const EasyRoPointTerms* end = &to;
    EasyRoPointTerms small_start;
    EasyRoPointTerms small_end;
    if (from.large_x != to.large_x) [[unlikely]] {
      for (auto [terms, small] : {std::pair{&from, &small_start}, std::pair{&to, &small_end}}) {
        const double per_energy = per_energy_of(terms->kelvin);
        fill_terms(terms->kelvin, per_energy, first_boltzmann(per_energy),
                   step_boltzmann(per_energy), *small, before.live_block, false);
      }
      start = &small_start;
      end = &small_end;
    }
    const double per_kelvin = scale / (to.kelvin - from.kelvin);
    for (std::size_t b = before.live_block; b < blocks; ++b) {
      const std::size_t i = b * lane_count;
      store_lanes(&after.exposure[i],
                  load_lanes(&before.exposure[i]) + per_kelvin * (load_lanes(&end->integral[i]) -
                                                                  load_lanes(&start->integral[i])));
    }
  }
  while (after.live_block < blocks &&
         lowest_lane(load_lanes(&after.exposure[after.live_block * lane_count])) > spent_exposure) {
    ++after.live_block;
  }
}

// The exposures fall along the reactions. Each step adds to every
// reaction A dt times the step's mean of exp(-E_i / R T); to the next
// reaction it adds at most exp(-(E_1 - E_0) / R T) times as much at the
// step's hottest, a factor below 1 at every temperature: and the first lane
// of a block holds its highest exposure, the last its lowest.
//
// The reacted fraction of the live reactions of the state, lane by lane,
// and into spent the factors of the spent ones: F is spent and the sum of
// the lanes. The reactions from the first one not spent, four at a time:
// 1 - exp(-s) of each; a block whose exposures are all small by its
// series, cheaper than the exp; the lanes past the last reaction add 0.
// Every exposure from the first one not spent on is at most
// spent_exposure, inside the range of the exp.
[[gnu::always_inline]] inline Lanes live_reacted(const EasyRoState& state, double& spent) {
  std::size_t first = state.live_block * lane_count;
  while (first < reactions && state.exposure[first] > spent_exposure) ++first;
  spent = factors_before[first];
  Lanes reacted{};
  for (std::size_t i = first; i < reactions; i += lane_count) {
    const Lanes s = load_lanes(&state.exposure[i]);
    const Lanes f = load_lanes(&padded_factors[i]);
    const double highest = state.exposure[i];
    if (highest < tiny_exposure) {
      reacted += f * s * (1.0 - 0.5 * s);
    } else if (highest < small_exposure) {
      reacted += f * reacted_series<7>(s);
    } else {
      reacted += f * (1.0 - fast_exp_in_range(-s));
    }
  }
  return reacted;
}

// The same at a point of a path, the first reaction not spent at the
// point before in first (exposures only grow along a path: the first one
// not spent is the same or later), to within 1e-10 of F. The
// blocks from first on in three runs, each with one test a block: those
// whose highest exposure needs the exp, by the short one (its relative
// error e puts at most f_i exp(-s_i) e <= f_i e into each term, at most e
// into F as the factors sum to 0.85, 3.7 e (the slope of ln %Ro in F)
// relative into %Ro); then those the series takes; then those whose
// highest exposure is below path_tiny_exposure, by s (1 - s / 2); and from
// the first whose highest exposure is below unread_exposure on, the blocks
// add less than unread_exposure to F (each 1 - exp(-s) is below s, and the
// factors sum to 0.85): left out.
[[gnu::always_inline]] inline Lanes path_live_reacted(const EasyRoState& state, std::size_t& first,
                                                      double& spent) {
  while (first < reactions && state.exposure[first] > spent_exposure) ++first;
  std::size_t i = first;
  Lanes reacted{};
  // These add their factors, less what is left of them: the factors' sum
  // goes into spent.
  for (; i < reactions && state.exposure[i] >= small_exposure; i += lane_count) {
    reacted -=
        load_lanes(&padded_factors[i]) * fast_exp_short_in_range(-load_lanes(&state.exposure[i]));
  }
  spent = factors_before[std::min(i, reactions)];
  for (; i < reactions && state.exposure[i] >= path_tiny_exposure; i += lane_count) {
    reacted += load_lanes(&padded_factors[i]) * reacted_series<5>(load_lanes(&state.exposure[i]));
  }
  for (; i < reactions && state.exposure[i] >= unread_exposure; i += lane_count) {
    const Lanes s = load_lanes(&state.exposure[i]);
    reacted += load_lanes(&padded_factors[i]) * (s * (1.0 - 0.5 * s));
  }
  return reacted;
}

// The reacted fraction F of the state.
[[gnu::always_inline]] inline double reacted_fraction(const EasyRoState& state) {
  double spent = 0.0;
  const Lanes reacted = live_reacted(state, spent);
  return spent + ((reacted[0] + reacted[1]) + (reacted[2] + reacted[3]));
}

// F of four points from their spent factors and live lanes, each summed as
// reacted_fraction sums it.
[[gnu::always_inline]] inline Lanes reacted_fractions(Lanes spent, Lanes a, Lanes b, Lanes c,
                                                      Lanes d) {
  const Lanes ab =
      __builtin_shufflevector(a, b, 0, 4, 2, 6) + __builtin_shufflevector(a, b, 1, 5, 3, 7);
  const Lanes cd =
      __builtin_shufflevector(c, d, 0, 4, 2, 6) + __builtin_shufflevector(c, d, 1, 5, 3, 7);
  return spent + (__builtin_shufflevector(ab, cd, 0, 1, 4, 5) +
                  __builtin_shufflevector(ab, cd, 2, 3, 6, 7));
}

template <class Value>
[[gnu::always_inline]] inline Value ro_of_reacted(Value reacted) {
  return fast_exp(kinetics.ro_ln_intercept + kinetics.ro_ln_slope * reacted);
}

// The same along a path, by the short exp: F is in [0, 1], the argument
// in [-1.6, 2.1], and %Ro carries the exp's relative error, below 8.1e-11.
[[gnu::always_inline]] inline Lanes path_ro_of_reacted(Lanes reacted) {
  return fast_exp_short_in_range(kinetics.ro_ln_intercept + kinetics.ro_ln_slope * reacted);
}

}  // namespace well::easy_ro_detail
