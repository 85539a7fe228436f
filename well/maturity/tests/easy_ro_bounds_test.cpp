// Every error bound that the comments of Easy%Ro's kernels state, tier by
// tier and rule by rule, in one table. A row names the tier or rule, the
// range of inputs that reaches it (swept from end to end, both ends
// included), and holds ours within the bound its comment states against an
// independent evaluation in long double: expm1l and expl of the same
// exposures, and a step's exposure by Gauss-Legendre quadrature of exp(-E /
// R T(t)) along the step, never the closed form. To each bound a row adds a
// margin for the roundings of doubles, stated and counted where the row is
// written; every margin is far below the bound it is added to, or, where the
// bound itself is below a rounding of the result, says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/special_functions/expint.hpp>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "well/maturity/easy_ro.h"
#include "well/maturity/easy_ro_kernels.h"
#include "well/maturity/fast_exp.h"
#include "well/maturity/lanes.h"
#include "well/maturity/temperature_integral.h"

namespace well {
namespace {

using Wide = long double;

// The tiers' ranges as the comments state them, not the code's constants:
// a threshold moved without its claim fails here. The exposures below which
// a state's F takes s (1 - s / 2), a path's does, F takes a series, a path
// leaves a reaction out; beyond which a reaction is spent
// (easy_ro_kernels.h, easy_ro.h); the spread of E / R T below which a step
// takes its mean temperature; and about the temperature above which the
// lowest energy's E / R T is below large_e2_min_x, where the exact form
// takes over (34 kcal/mol / R / 20 - 273.15 = 582.30 C, "580 C" in the
// comments), the ends of the steps by the fit and by the exact form.
constexpr double tiny_exposure = 1e-8;
constexpr double path_tiny_exposure = 1e-5;
constexpr double small_exposure = 0.02;
constexpr double unread_exposure = 1e-13;
constexpr double spent_beyond = 37.0;
constexpr double isothermal_spread = 1e-4;
constexpr double fit_highest_c = 582.0;
constexpr double exact_lowest_c = 582.5;

constexpr std::size_t reactions = EasyRoKinetics::reaction_count;
constexpr double eps = std::numeric_limits<double>::epsilon();
// The unit of rounding of a double, 2^-53: a rounding moves a value by at
// most this much of it.
constexpr double unit = eps / 2.0;

double energy(std::size_t i) {
  return easy_ro_kinetics.first_energy_kcal_per_mol +
         easy_ro_kinetics.energy_step_kcal_per_mol * static_cast<double>(i);
}
double factor(std::size_t i) {
  return easy_ro_kinetics.factors[i];
}

// The kernels as the library builds them, at the same instruction set
// level: the reacted fraction F of a state, and of a point of a path with
// %Ro of a path's point.
EASY_RO_KERNEL double state_reacted(const EasyRoState& state) {
  return easy_ro_detail::reacted_fraction(state);
}
EASY_RO_KERNEL double path_reacted(const EasyRoState& state) {
  std::size_t first = state.live_block * lane_count;
  double spent = 0.0;
  const Lanes live = easy_ro_detail::path_live_reacted(state, first, spent);
  return easy_ro_detail::reacted_fractions(splat(spent), live, live, live, live)[0];
}
EASY_RO_KERNEL double path_ro(double reacted) {
  return easy_ro_detail::path_ro_of_reacted(splat(reacted))[0];
}

// One comparison: ours off the reference by error, which must be within
// bound; where says which case it is.
struct Check {
  double error;
  double bound;
  std::string where;
};

// --- The reacted fraction, by the tiers of the exposure ---------------------

// A state whose exposures fall along the reactions as a path leaves them
// (easy_ro_kernels.h: the first lane of a block holds its highest), s_i =
// highest fall^i, with live_block the blocks whose exposures are all
// beyond 37, or 0.
EasyRoState falling_state(double highest, double fall, bool skip_spent) {
  EasyRoState state;
  for (std::size_t i = 0; i < reactions; ++i) {
    state.exposure[i] = highest * std::pow(fall, static_cast<double>(i));
  }
  if (skip_spent) {
    while (state.live_block < reactions / lane_count &&
           state.exposure[state.live_block * lane_count + lane_count - 1] > spent_beyond) {
      ++state.live_block;
    }
  }
  return state;
}

// The falls tried at a highest exposure: none, and two down to the steepest
// that keeps every reaction's exposure at least floor (each block's first
// lane above it, so that every block is in the row's tier), or to 0.02 when
// the tier has no floor.
std::vector<double> falls(double highest, double floor) {
  const double steepest = floor > 0.0 ? std::pow(floor / highest, 1.0 / 19.0) : 0.02;
  return {1.0, 0.5 * (1.0 + steepest), steepest};
}

// F of the state in long double: sum f_i (1 - exp(-s_i)).
Wide wide_reacted(const EasyRoState& state) {
  Wide sum = 0.0L;
  for (std::size_t i = 0; i < reactions; ++i) {
    sum -= static_cast<Wide>(factor(i)) * std::expm1(-static_cast<Wide>(state.exposure[i]));
  }
  return sum;
}

// F's own roundings, where every term and partial sum is positive and so
// below F: a term takes at most 17 operations (the seven multiply-adds of
// the longest series, the products by s and by the factor), each lane adds
// five terms, F adds the four lanes to the spent factors, a constant summed
// from at most 20 factors: at most 17 + 5 + 4 + 19 = 45 roundings of values
// below F, first order (the products of two are below 1e-30 F).
constexpr double reacted_roundings = 48.0;

// A tier of 1 - exp(-s): its bound on f (1 - exp(-s)) of one reaction,
// summed over the state's reactions, plus F's roundings over the values
// they round (F, or the factors' sum where the tier takes f exp(-s) from
// the factors).
using TermBound = Wide (*)(Wide s, Wide factor);

using ReactedFraction = double (*)(const EasyRoState&);

void reacted_checks(ReactedFraction reacted, double highest, double floor, TermBound term_bound,
                    bool rounds_factors, std::vector<Check>& checks) {
  for (const double fall : falls(highest, floor)) {
    for (const bool skip_spent : {false, true}) {
      const EasyRoState state = falling_state(highest, fall, skip_spent);
      const Wide expected = wide_reacted(state);
      Wide bound = 0.0L;
      Wide rounded = rounds_factors ? 0.0L : expected;
      for (std::size_t i = 0; i < reactions; ++i) {
        bound += term_bound(state.exposure[i], factor(i));
        if (rounds_factors) rounded += factor(i);
      }
      bound += reacted_roundings * unit * rounded;
      std::ostringstream where;
      where << "fall " << fall << (skip_spent ? ", spent blocks skipped" : "");
      checks.push_back({static_cast<double>(std::fabs(reacted(state) - expected)),
                        static_cast<double>(bound), where.str()});
    }
  }
}

// s (1 - s / 2) errs by less than s^3 / 6: the series of 1 - exp(-s)
// alternates with falling terms, so the remainder is below the first term
// left out (M. Abramowitz and I. A. Stegun 1964, Handbook of Mathematical
// Functions, eq. 4.2.1).
Wide cubic_term(Wide s, Wide f) {
  return f * s * s * s / 6.0L;
}
// The series to s^7 and to s^5: s^8 / 8! and s^6 / 6!.
Wide eighth_term(Wide s, Wide f) {
  return f * std::pow(s, 8.0L) / 40320.0L;
}
Wide sixth_term(Wide s, Wide f) {
  return f * std::pow(s, 6.0L) / 720.0L;
}
// 1 - exp(-s) by the vectorised exp: its error, within two units in the
// last place of exp(-s) (fast_exp_test.cpp), times the factor.
Wide fast_exp_term(Wide s, Wide f) {
  return f * 2.0L * eps * std::exp(-s);
}
// By the short exp: its relative error e in exp(-s), f exp(-s) e
// (easy_ro_kernels.h).
Wide short_exp_term(Wide s, Wide f) {
  return f * fast_exp_short_relative_error * std::exp(-s);
}
// A reaction left out: 1 - exp(-s) is below s.
Wide left_out_term(Wide s, Wide f) {
  return f * s;
}
// A spent reaction, s beyond 37, taken as its whole factor: 1 - exp(-s)
// is 1 to 1e-16 (easy_ro.h).
Wide spent_term(Wide s, Wide f) {
  return s > spent_beyond ? f * 1e-16L : 0.0L;
}

// The spent rule: the first k reactions beyond 37 (k = 1, 2, 5, 20:
// within a block and whole blocks), the others unexposed.
void spent_checks(ReactedFraction reacted, double exposure, std::vector<Check>& checks) {
  for (const std::size_t count : {1U, 2U, 5U, 20U}) {
    for (const bool skip_spent : {false, true}) {
      EasyRoState state;
      for (std::size_t i = 0; i < count; ++i) state.exposure[i] = exposure;
      if (skip_spent) state.live_block = count / lane_count;
      const Wide expected = wide_reacted(state);
      Wide bound = reacted_roundings * unit * expected;
      for (std::size_t i = 0; i < reactions; ++i) bound += spent_term(state.exposure[i], factor(i));
      std::ostringstream where;
      where << count << " reactions spent" << (skip_spent ? ", blocks skipped" : "");
      checks.push_back({static_cast<double>(std::fabs(reacted(state) - expected)),
                        static_cast<double>(bound), where.str()});
    }
  }
}

// --- The terms of a point and the step of a state ---------------------------

// exp(-E_i / R T) by powers of q = exp(-(E_1 - E_0) / R T), q within two
// units in the last place (fast_exp_test.cpp): exp(-E_0 / R T) = q^17
// carries 17 times q's error and the roundings of its four squarings and
// one product, the first squaring's eightfold, the second's fourfold, the
// third's twofold: 16; reaction i = 4 b + l, q^17 times q^l (up to three
// roundings) times (q^4)^b, q^4 from two roundings of squares (its error
// 4 q's and 3 roundings) and one more for each product by it (the comments
// on first_boltzmann_of_step and block_boltzmann). Relative to exp(-E_i /
// R T) at 1 / R T as the program rounds it.
double boltzmann_bound(std::size_t i) {
  const std::size_t block = i / lane_count;
  const std::size_t lane = i % lane_count;
  return static_cast<double>(17 + i) * 2.0 * eps +
         static_cast<double>(16 + lane + 4 * block) * unit;
}

// The same with 1 / R T's own roundings at the point: T in kelvin, R T, its
// reciprocal, each a unit of rounding of 1 / R T, which moves exp(-x) by x
// of them.
double point_terms_bound(std::size_t i, double x) {
  return boltzmann_bound(i) + 3.0 * x * unit;
}

double per_energy_at(double temperature_c) {
  return easy_ro_detail::per_energy_of(temperature_c + zero_celsius_kelvin);
}

Wide kelvin_of(double temperature_c) {
  return static_cast<Wide>(temperature_c) + static_cast<Wide>(zero_celsius_kelvin);
}
Wide x_of(std::size_t i, Wide kelvin) {
  return static_cast<Wide>(energy(i)) / (static_cast<Wide>(gas_constant_kcal) * kelvin);
}

void boltzmann_checks(double temperature_c, std::vector<Check>& checks) {
  EasyRoPointTerms terms;
  easy_ro_point_terms(temperature_c, terms);
  const Wide per_energy = per_energy_at(temperature_c);
  for (std::size_t i = 0; i < reactions; ++i) {
    const Wide expected = std::exp(-static_cast<Wide>(energy(i)) * per_energy);
    checks.push_back({static_cast<double>(std::fabs(terms.boltzmann[i] - expected) / expected),
                      boltzmann_bound(i), "reaction " + std::to_string(i)});
  }
}

// A step from from_c to to_c over duration_ma, the temperature linear in
// time.
struct Step {
  double from_c;
  double to_c;
  double duration_ma;
};

// The step's exposure of reaction i, A dt times the mean of exp(-E_i / R
// T(t)) over it, by 20-point Gauss-Legendre quadrature in long double on
// pieces over each of which E_i / R T changes by at most 1/2. The
// integrand is analytic but at T = 0, far beyond every piece, and varies
// over a piece by at most a factor e^(1/2): the rule's error, of the order
// of the integrand's 40th derivative over 40! (W. H. Press et al. 2007,
// Numerical Recipes, 3rd ed., Cambridge University Press, sec. 4.6), is
// far below the long double's roundings.
Wide wide_exposure(std::size_t i, const Step& step) {
  const Wide from = kelvin_of(step.from_c);
  const Wide to = kelvin_of(step.to_c);
  const Wide spread = std::fabs(x_of(i, from) - x_of(i, to));
  const int pieces = std::max(1, static_cast<int>(std::ceil(2.0L * spread)));
  const auto rate = [&](Wide t) { return std::exp(-x_of(i, from + t * (to - from))); };
  Wide mean = 0.0L;
  for (int p = 0; p < pieces; ++p) {
    mean += boost::math::quadrature::gauss<Wide, 20>::integrate(rate, static_cast<Wide>(p) / pieces,
                                                                static_cast<Wide>(p + 1) / pieces);
  }
  return static_cast<Wide>(easy_ro_kinetics.frequency_factor_per_s) *
         static_cast<Wide>(step.duration_ma) * static_cast<Wide>(seconds_per_myr) * mean;
}

// The temperature integral T E2(E / R T) in long double, for the factor by
// which a difference of two loses digits.
Wide wide_integral(std::size_t i, Wide kelvin) {
  return kelvin * boost::math::expint(2, x_of(i, kelvin));
}

// The step's exposure of every reaction by the state API, from a state
// with none.
EasyRoState stepped(const Step& step) {
  EasyRoPointTerms from;
  EasyRoPointTerms to;
  easy_ro_point_terms(step.from_c, from);
  easy_ro_point_terms(step.to_c, to);
  EasyRoState after;
  easy_ro_step(from, to, step.duration_ma, EasyRoState{}, after);
  return after;
}

std::string describe(const Step& step, std::size_t i) {
  std::ostringstream out;
  out.precision(17);
  out << step.from_c << " to " << step.to_c << " C over " << step.duration_ma << " Myr, reaction "
      << i;
  return out.str();
}

// The spread of E / R T over the step for the highest energy, in long
// double, as the code's isothermal_spread measures it.
Wide highest_spread(const Step& step) {
  const std::size_t last = reactions - 1;
  return std::fabs(x_of(last, kelvin_of(step.from_c)) - x_of(last, kelvin_of(step.to_c)));
}

// The temperature at which the highest energy's E / R T is spread off that
// at from_c, upward (heating) or downward.
double spread_off(double from_c, double spread, bool heating) {
  const std::size_t last = reactions - 1;
  const Wide x = x_of(last, kelvin_of(from_c)) + (heating ? -spread : spread);
  return static_cast<double>(x_of(last, 1.0L) / x - static_cast<Wide>(zero_celsius_kelvin));
}

// A step at its mean temperature: the midpoint rule's error on the mean of
// f(t) = exp(-x(t)) over the step is f'' / 24 somewhere in it (ibid., sec.
// 4.1), and f'' / f = x'^2 - x'' with x'' > 0 (x = E / R T, T linear in t):
// below spread^2 / 24 relative, to first order in the spread (the spread
// of x for the highest energy, which bounds every reaction's); to which the roundings add the
// mean's terms' (its Boltzmann factors' and 1 / R T's, with one more for the mean of the two
// temperatures) and the three of A dt times the factor.
void mean_step_checks(double spread, std::vector<Check>& checks) {
  for (const double from_c : {-20.0, 20.0, 80.0, 150.0, 250.0, 400.0, 582.0, 583.0, 800.0}) {
    for (const bool heating : {true, false}) {
      const Step step{from_c, spread_off(from_c, spread, heating), 1.0};
      const Wide actual = highest_spread(step);
      const EasyRoState after = stepped(step);
      const Wide mean_kelvin = 0.5L * (kelvin_of(step.from_c) + kelvin_of(step.to_c));
      for (std::size_t i = 0; i < reactions; ++i) {
        const Wide expected = wide_exposure(i, step);
        const double x = static_cast<double>(x_of(i, mean_kelvin));
        const double bound = static_cast<double>(actual * actual / 24.0L) +
                             point_terms_bound(i, x) + x * unit + 3.0 * unit;
        checks.push_back({static_cast<double>(std::fabs(after.exposure[i] - expected) / expected),
                          bound, describe(step, i)});
      }
    }
  }
}

// A step by the difference of the closed-form integrals at its ends: each
// within its form's error (form_error) and the roundings of its terms (the
// point's, and three: T times the Boltzmann factor, times exp(x) E2(x),
// whose argument rounds too), the step within that times (I_from + I_to) /
// |I_to - I_from| (the loss the single-form rule of easy_ro_kernels.h
// states); and, not so multiplied, the six roundings of A dt / (T_to -
// T_from), the difference and the product, and the rounding of each end's
// temperature to kelvin, which moves the step's mean by at most x (the
// hotter end's) units of rounding.
void closed_form_check(const Step& step, double form_error, std::vector<Check>& checks) {
  const EasyRoState after = stepped(step);
  const Wide from = kelvin_of(step.from_c);
  const Wide to = kelvin_of(step.to_c);
  for (std::size_t i = 0; i < reactions; ++i) {
    const Wide expected = wide_exposure(i, step);
    const Wide change = expected / static_cast<Wide>(easy_ro_kinetics.frequency_factor_per_s) /
                        static_cast<Wide>(step.duration_ma) / static_cast<Wide>(seconds_per_myr) *
                        std::fabs(to - from);
    const Wide loss = (wide_integral(i, from) + wide_integral(i, to)) / change;
    const double x = static_cast<double>(std::max(x_of(i, from), x_of(i, to)));
    const double end_error = form_error + point_terms_bound(i, x) + 3.0 * unit;
    const double bound = static_cast<double>(loss) * end_error + (6.0 + 2.0 * x) * unit;
    checks.push_back({static_cast<double>(std::fabs(after.exposure[i] - expected) / expected),
                      bound, describe(step, i)});
  }
}

// The exact form's error: Boost.Math's E2 within 7.1 units of epsilon
// (its documented peak for double where it has no wider type to work in;
// here it works in long double), exp(x)'s unit in the last place and the
// product's rounding: 10 units of epsilon.
constexpr double exact_form_error = 10.0 * eps;

// Steps whose ends both take the fit for large x, heating and cooling over
// the spread.
void fit_step_checks(double spread, std::vector<Check>& checks) {
  for (const double from_c : {-20.0, 20.0, 80.0, 150.0, 250.0, 400.0, 550.0, 582.0}) {
    for (const bool heating : {true, false}) {
      const double to_c = spread_off(from_c, spread, heating);
      if (to_c > fit_highest_c || to_c < -50.0) continue;
      closed_form_check({from_c, to_c, 1.0}, large_e2_relative_error, checks);
    }
  }
}

// Steps whose ends both take the exact form.
void exact_step_checks(double spread, std::vector<Check>& checks) {
  for (const double from_c : {582.5, 600.0, 700.0, 900.0, 1200.0}) {
    for (const bool heating : {true, false}) {
      const double to_c = spread_off(from_c, spread, heating);
      if (to_c < exact_lowest_c || to_c > 1500.0) continue;
      closed_form_check({from_c, to_c, 1.0}, exact_form_error, checks);
    }
  }
}

// Steps across 582.30 C, cooling and heating, of the duration: both ends
// by the exact form, so within its error; a step taking each end by its
// own form would carry the fit's error at one end over the change.
void across_step_checks(double duration_ma, std::vector<Check>& checks) {
  constexpr Step crossings[] = {{582.5, 582.1, 0}, {583.0, 580.0, 0}, {590.0, 570.0, 0},
                                {620.0, 550.0, 0}, {700.0, 450.0, 0}, {900.0, 300.0, 0}};
  for (const Step& crossing : crossings) {
    closed_form_check({crossing.from_c, crossing.to_c, duration_ma}, exact_form_error, checks);
    closed_form_check({crossing.to_c, crossing.from_c, duration_ma}, exact_form_error, checks);
  }
}

// %Ro of a path's point from F by the short exp: within its relative
// error, 8.1e-11 (easy_ro_kernels.h), and the roundings of its argument
// -1.6 + 3.7 F (3.7 F and the sum: below 5.8 units of rounding, which move
// exp by as much relative).
void path_ro_checks(double reacted, std::vector<Check>& checks) {
  const Wide expected = std::exp(static_cast<Wide>(easy_ro_kinetics.ro_ln_intercept) +
                                 static_cast<Wide>(easy_ro_kinetics.ro_ln_slope) * reacted);
  checks.push_back({static_cast<double>(std::fabs(path_ro(reacted) - expected) / expected),
                    8.1e-11 + 6.0 * unit, "F " + std::to_string(reacted)});
}

// --- The table -----------------------------------------------------------

struct Claim {
  const char* name;  // the test's name
  const char* rule;  // the tier or rule, as its comment states it
  const char* parameter;
  double low;  // the parameter's range that reaches the tier, both ends
  double high;
  bool linear;  // swept linearly, else logarithmically
  int samples;
  void (*checks)(double parameter, std::vector<Check>& checks);
};

const double below_tiny = std::nextafter(tiny_exposure, 0.0);
const double below_path_tiny = std::nextafter(path_tiny_exposure, 0.0);
const double below_small = std::nextafter(small_exposure, 0.0);
const double below_unread = std::nextafter(unread_exposure, 0.0);
const double beyond_spent = std::nextafter(spent_beyond, 1e300);
// Just below the spread under which a step takes its mean temperature: the
// test's spread rounds to a temperature in double, and the code measures
// the spread from that in double.
constexpr double below_isothermal = isothermal_spread * (1.0 - 1e-9);

const Claim claims[] = {
    {"StateTiny",
     "a state's F, highest exposure below 1e-8: s (1 - s / 2), within s^3 / 6 < 2e-25 "
     "(below F's own roundings, which the row adds)",
     "highest exposure", 1e-30, below_tiny, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(state_reacted, s, 0.0, cubic_term, false, c);
     }},
    {"StateSeries",
     "a state's F, highest exposure below 0.02: the series to s^7, within s^8 / 8! < 1e-18 "
     "(below F's own roundings, which the row adds)",
     "highest exposure", tiny_exposure, below_small, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(state_reacted, s, tiny_exposure, eighth_term, false, c);
     }},
    {"StateExp", "a state's F, exposures 0.02 to 37: 1 - exp(-s) by the vectorised exp",
     "highest exposure", small_exposure, spent_beyond, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(state_reacted, s, small_exposure, fast_exp_term, false, c);
     }},
    {"StateSpent", "a state's F, exposures beyond 37: the factor, 1 - exp(-s) to 1e-16",
     "exposure of the spent", beyond_spent, 1e4, false, 100,
     [](double s, std::vector<Check>& c) { spent_checks(state_reacted, s, c); }},
    {"PathExp", "a path's F, highest exposure 0.02 or more: the short exp, f exp(-s) e",
     "highest exposure", small_exposure, spent_beyond, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(path_reacted, s, small_exposure, short_exp_term, true, c);
     }},
    {"PathSeries",
     "a path's F, highest exposure below 0.02: the series to s^5, within s^6 / 6! < 9e-14",
     "highest exposure", path_tiny_exposure, below_small, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(path_reacted, s, path_tiny_exposure, sixth_term, false, c);
     }},
    {"PathTiny", "a path's F, highest exposure below 1e-5: s (1 - s / 2), within s^3 / 6 < 2e-16",
     "highest exposure", unread_exposure, below_path_tiny, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(path_reacted, s, unread_exposure, cubic_term, false, c);
     }},
    {"PathUnread", "a path's F, highest exposure below 1e-13: left out, adding less than it to F",
     "highest exposure", 1e-30, below_unread, false, 300,
     [](double s, std::vector<Check>& c) {
       reacted_checks(path_reacted, s, 0.0, left_out_term, false, c);
     }},
    {"PathSpent", "a path's F, exposures beyond 37: the factor, 1 - exp(-s) to 1e-16",
     "exposure of the spent", beyond_spent, 1e4, false, 100,
     [](double s, std::vector<Check>& c) { spent_checks(path_reacted, s, c); }},
    {"PathWhole", "a path's F over every tier at once: within 1e-10 of F", "highest exposure",
     1e-16, 1e4, false, 400,
     [](double s, std::vector<Check>& c) {
       for (const double fall : {0.02, 0.08, 0.3, 0.7, 0.95}) {
         for (const bool skip_spent : {false, true}) {
           const EasyRoState state = falling_state(s, fall, skip_spent);
           // The bound, and F's roundings over the factors' sum (0.85).
           c.push_back({static_cast<double>(std::fabs(path_reacted(state) - wide_reacted(state))),
                        1e-10 + reacted_roundings * unit, "fall " + std::to_string(fall)});
         }
       }
     }},
    {"PathRo", "a path's %Ro from F in [0, 1] by the short exp: within its 8.1e-11", "F", 0.0, 1.0,
     true, 2001, path_ro_checks},
    {"PointBoltzmann",
     "a point's exp(-E_i / R T) by powers of exp(-(E_1 - E_0) / R T): q^17 and the blocks' ratios",
     "temperature, C", -50.0, 1200.0, true, 1251, boltzmann_checks},
    {"MeanStep", "a step whose spread of E / R T is below 1e-4: at its mean, within spread^2 / 24",
     "spread", 1e-12, below_isothermal, false, 60, mean_step_checks},
    {"FitStep", "a step below 580 C: the fit's 3.1e-10 at each end over the integral's change",
     "spread", isothermal_spread, 60.0, false, 60, fit_step_checks},
    {"ExactStep", "a step above 580 C: the exact form's error at each end over the change",
     "spread", isothermal_spread, 10.0, false, 60, exact_step_checks},
    {"LongStepAcross580C",
     "a step across 580 C of 0.1 Myr or more, cooling or heating: both ends by the exact form",
     "duration, Myr", 0.1, 100.0, false, 12, across_step_checks},
};

class EasyRoBounds : public testing::TestWithParam<Claim> {};

TEST_P(EasyRoBounds, WithinTheBoundItsCommentStates) {
  if (std::numeric_limits<Wide>::digits < 64) {
    GTEST_SKIP() << "long double has no more digits than double: no reference";
  }
  const Claim& claim = GetParam();
  SCOPED_TRACE(claim.rule);
  double worst = -1.0;
  std::string worst_case;
  std::string first_failure;
  int failures = 0;
  std::vector<Check> checks;
  for (int k = 0; k < claim.samples; ++k) {
    const double u = static_cast<double>(k) / (claim.samples - 1);
    double parameter = claim.linear ? claim.low + u * (claim.high - claim.low)
                                    : claim.low * std::pow(claim.high / claim.low, u);
    if (k == 0) parameter = claim.low;
    if (k == claim.samples - 1) parameter = claim.high;
    checks.clear();
    claim.checks(parameter, checks);
    for (const Check& check : checks) {
      std::ostringstream where;
      where.precision(17);
      where << claim.parameter << " " << parameter << ", " << check.where << ": error "
            << check.error << ", bound " << check.bound;
      if (!(check.error <= check.bound)) {
        if (failures++ == 0) first_failure = where.str();
      }
      const double ratio = check.error / check.bound;
      if (!(ratio <= worst)) {
        worst = ratio;
        worst_case = where.str();
      }
    }
  }
  EXPECT_EQ(failures, 0) << "first beyond its bound: " << first_failure
                         << "\nworst: " << worst_case;
  RecordProperty("worst", worst_case);
  RecordProperty("worst_of_bound", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Tiers, EasyRoBounds, testing::ValuesIn(claims),
                         [](const testing::TestParamInfo<Claim>& info) { return info.param.name; });

}  // namespace
}  // namespace well
