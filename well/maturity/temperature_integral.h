// The temperature integral of an Arrhenius rate, int_0^T exp(-E / R T') dT'
// = T E2(x) with x = E / R T (M. Abramowitz and I. A. Stegun 1964, Handbook
// of Mathematical Functions, National Bureau of Standards Applied
// Mathematics Series 55, eq. 5.1.14 with 5.1.4), in closed form: T exp(-x)
// times exp(x) E2(x), which falls smoothly as 1 / x.
#pragma once

#include <array>
#include <cstddef>

namespace well {

// A ratio of two polynomials, their coefficients from the highest power
// down.
template <std::size_t numerator_terms, std::size_t denominator_terms>
struct Rational {
  std::array<double, numerator_terms> numerator;
  std::array<double, denominator_terms> denominator;
};

// The polynomial of coefficients c at x by Horner's rule; for a double or
// four of them.
template <std::size_t terms, class Value>
[[gnu::always_inline]] inline Value horner(const std::array<double, terms>& c, Value x) {
  static_assert(terms >= 2);
  Value sum = c[0] * x + c[1];
  for (std::size_t k = 2; k < terms; ++k) sum = sum * x + c[k];
  return sum;
}

template <std::size_t numerator_terms, std::size_t denominator_terms, class Value>
[[gnu::always_inline]] inline Value ratio_at(const Rational<numerator_terms, denominator_terms>& r,
                                             Value x) {
  return horner(r.numerator, x) / horner(r.denominator, x);
}

// For x >= large_e2_min_x, exp(x) E2(x) = (x^2 + p1 x + p2) / (x^3 + q1 x^2
// + q2 x + q3), a rational fit to E2 from its continued fraction (ibid.,
// eq. 5.1.22) by the iteration of C. K. Sanathanan and J. Koerner (1963,
// IEEE Transactions on Automatic Control 8(1), 56-58), made by
// approximations.py beside this file: relative error below
// large_e2_relative_error there (the published rational form of ibid., eq.
// 5.1.56, errs by 2e-8 in x exp(x) E1(x) = 1 - exp(x) E2(x), up to 3e-6
// relative in exp(x) E2(x) over the temperatures of basins). The lowest
// activation energy has x below large_e2_min_x only above 580 C (34
// kcal/mol), beyond the temperatures of sedimentary basins; there
// exact_scaled_e2 takes over.
inline constexpr double large_e2_min_x = 20.0;
inline constexpr double large_e2_relative_error = 3.1e-10;
inline constexpr Rational<3, 4> large_e2{
    .numerator = {1.0, 8.7483607205304637, 13.300372922217665},
    .denominator = {1.0, 10.748360395938214, 28.797201147167922, 17.092237338227921},
};

// exp(x) E2(x) for x >= large_e2_min_x, by the rational fit above; for a
// double or four of them.
template <class Value>
[[gnu::always_inline]] inline Value large_scaled_e2(Value x) {
  return ratio_at(large_e2, x);
}

// exp(x) E2(x) for any x > 0 to a few units in the last place, by
// Boost.Math's exponential integral; for x > 700, where exp(x) would
// overflow, by the fit (its error there is within large_e2_relative_error:
// 2.7e-10 at 700, falling as 3.2e-7 / x); for x <= 0, which has no meaning
// here, by the fit too.
double exact_scaled_e2(double x);

}  // namespace well
