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

namespace burial::well {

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

// exp(x) E2(x) for x >= 1, by the rational approximation above; for a
// double or four of them.
template <class Value>
[[gnu::always_inline]] inline Value scaled_e2(Value x) {
  constexpr RationalE1 r = rational_e1;
  const Value numerator =
      (((r.b1 - r.a1) * x + (r.b2 - r.a2)) * x + (r.b3 - r.a3)) * x + (r.b4 - r.a4);
  const Value denominator = (((x + r.b1) * x + r.b2) * x + r.b3) * x + r.b4;
  return numerator / denominator;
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
struct LargeE2 {
  double p1, p2;
  double q1, q2, q3;
};

inline constexpr double large_e2_min_x = 20.0;
inline constexpr double large_e2_relative_error = 3.1e-10;
inline constexpr LargeE2 large_e2{
    .p1 = 8.7483607205304637,
    .p2 = 13.300372922217665,
    .q1 = 10.748360395938214,
    .q2 = 28.797201147167922,
    .q3 = 17.092237338227921,
};

// exp(x) E2(x) for x >= large_e2_min_x, by the rational fit above; for a
// double or four of them.
template <class Value>
[[gnu::always_inline]] inline Value large_scaled_e2(Value x) {
  constexpr LargeE2 r = large_e2;
  const Value numerator = (x + r.p1) * x + r.p2;
  const Value denominator = ((x + r.q1) * x + r.q2) * x + r.q3;
  return numerator / denominator;
}

}  // namespace burial::well
