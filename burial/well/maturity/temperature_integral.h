// The temperature integral of an Arrhenius rate, int_0^T exp(-E / R T') dT'
// = T E2(x) with x = E / R T, in closed form.
//
// E2(x) = exp(-x) - x E1(x) (M. Abramowitz and I. A. Stegun 1964, Handbook
// of Mathematical Functions, National Bureau of Standards Applied
// Mathematics Series 55, eq. 5.1.14), and for 1 <= x the rational
// approximation x exp(x) E1(x) = (x^4 + a1 x^3 + a2 x^2 + a3 x + a4) /
// (x^4 + b1 x^3 + b2 x^2 + b3 x + b4) with an error below 2e-8 (ibid.,
// eq. 5.1.56). Then T E2(x) = T exp(-x) N(x) / D(x), N = (b1 - a1) x^3 +
// (b2 - a2) x^2 + (b3 - a3) x + (b4 - a4), D the denominator: no difference
// of nearly equal numbers.
#pragma once

#include <array>
#include <cstddef>

namespace burial::well {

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

// The published coefficients of the form above.
struct RationalE1 {
  double a1, a2, a3, a4;
  double b1, b2, b3, b4;
};

inline constexpr RationalE1 rational_e1{
    .a1 = 8.5733287401,
    .a2 = 18.0590169730,
    .a3 = 8.6347608925,
    .a4 = 0.2677737343,
    .b1 = 9.5733223454,
    .b2 = 25.6329561486,
    .b3 = 21.0996530827,
    .b4 = 3.9584969228,
};

// exp(x) E2(x) = N(x) / D(x) for x >= 1, as above.
inline constexpr Rational<4, 5> small_e2{
    .numerator = {rational_e1.b1 - rational_e1.a1, rational_e1.b2 - rational_e1.a2,
                  rational_e1.b3 - rational_e1.a3, rational_e1.b4 - rational_e1.a4},
    .denominator = {1.0, rational_e1.b1, rational_e1.b2, rational_e1.b3, rational_e1.b4},
};

// exp(x) E2(x) for x >= 1, by the rational approximation above; for a
// double or four of them.
template <class Value>
[[gnu::always_inline]] inline Value scaled_e2(Value x) {
  return ratio_at(small_e2, x);
}

// For x >= large_e2_min_x, exp(x) E2(x) = (x^2 + p1 x + p2) / (x^3 + q1 x^2
// + q2 x + q3), a rational fit to E2 from its continued fraction (ibid.,
// eq. 5.1.22) by the iteration of C. K. Sanathanan and J. Koerner (1963,
// IEEE Transactions on Automatic Control 8(1), 56-58), made by
// approximations.py beside this file: relative error below
// large_e2_relative_error there, against up to 2.7e-6 for the form above
// (whose error of 2e-8 is in x exp(x) E1(x), of which exp(x) E2(x) is the
// small remainder), and fewer operations. The lowest activation energy
// has x below large_e2_min_x only above 580 C (34 kcal/mol), beyond the
// temperatures of sedimentary basins.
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

}  // namespace burial::well
