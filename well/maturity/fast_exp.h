// exp(x) in a form the compiler vectorises: no call, no branch, no table.
//
// Range reduction x = n ln 2 + r, |r| <= ln 2 / 2, with ln 2 split in two
// so that n ln2_hi is exact (W. J. Cody and W. Waite 1980, Software Manual
// for the Elementary Functions, Prentice-Hall, ch. 6; the split of fdlibm's
// e_exp.c), exp(r) by its Taylor polynomial to r^13 (remainder below
// 5e-18 relative on that interval, evaluated in Estrin's scheme), and 2^n put straight into the
// exponent bits. n is rounded by adding 1.5 * 2^52, whose unit in the last place is
// 1. Arguments are limited to [-708, 709], where 2^n is a normal number;
// a not-a-number stays one.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "well/maturity/lanes.h"

namespace well {

namespace fast_exp_detail {

[[gnu::always_inline]] inline double limit(double x) {
  x = x < -708.0 ? -708.0 : x;
  return x > 709.0 ? 709.0 : x;
}
[[gnu::always_inline]] inline Lanes limit(Lanes x) {
  // Lane-wise conditionals, which compile to minimum and maximum
  // instructions; a not-a-number compares false and passes through.
  x = x < -708.0 ? splat(-708.0) : x;
  return x > 709.0 ? splat(709.0) : x;
}
[[gnu::always_inline]] inline std::uint64_t bits_of(double x) {
  return std::bit_cast<std::uint64_t>(x);
}
[[gnu::always_inline]] inline LaneBits bits_of(Lanes x) {
  return std::bit_cast<LaneBits>(x);
}
[[gnu::always_inline]] inline double from_bits(std::uint64_t bits) {
  return std::bit_cast<double>(bits);
}
[[gnu::always_inline]] inline Lanes from_bits(LaneBits bits) {
  return std::bit_cast<Lanes>(bits);
}

inline constexpr double shifter = 0x1.8p52;

// x = n ln 2 + r, |r| <= ln 2 / 2: t holds n in its low bits.
template <class Value>
struct Reduced {
  Value t;
  Value r;
};
template <class Value>
[[gnu::always_inline]] inline Reduced<Value> reduce(Value x) {
  constexpr double log2e = 1.4426950408889634;
  constexpr double ln2_hi = 6.93147180369123816490e-01;
  constexpr double ln2_lo = 1.90821492927058770002e-10;
  const Value t = x * log2e + shifter;
  const Value n = t - shifter;
  return {t, (x - n * ln2_hi) - n * ln2_lo};
}
// The same with ln 2 in one double: r is off by |n| times ln 2's rounding
// (2.3e-17), the rounding of n ln 2 where it is not fused into the
// subtraction (at most 7.7e-17 |n|) and that of r (5.6e-17): below 1.1e-16
// |n| + 6e-17, and exp(r) by as much relative (under 1.2e-13 over the
// whole range, under 6e-15 along a path, where |n| <= 54).
template <class Value>
[[gnu::always_inline]] inline Reduced<Value> reduce_short(Value x) {
  constexpr double log2e = 1.4426950408889634;
  constexpr double ln2 = 0.69314718055994531;
  const Value t = x * log2e + shifter;
  const Value n = t - shifter;
  return {t, x - n * ln2};
}
// p 2^n.
template <class Value>
[[gnu::always_inline]] inline Value scale(Value p, Value t) {
  constexpr std::uint64_t shifter_bits = std::bit_cast<std::uint64_t>(shifter);
  const auto exponent = (bits_of(t) - shifter_bits + 1023U) << 52U;
  return p * from_bits(exponent);
}

}  // namespace fast_exp_detail

// For a double or four of them, each in [-708, 709].
template <class Value>
[[gnu::always_inline]] inline Value fast_exp_in_range(Value x) {
  using namespace fast_exp_detail;
  const auto [t, r] = reduce(x);
  // sum r^k / k!, k = 0..13, in Estrin's scheme: pairs, then pairs of
  // pairs, so that the chain of dependent operations is short.
  const Value r2 = r * r;
  const Value r4 = r2 * r2;
  const Value r8 = r4 * r4;
  const Value p01 = 1.0 + r;
  const Value p23 = 1.0 / 2.0 + r * (1.0 / 6.0);
  const Value p45 = 1.0 / 24.0 + r * (1.0 / 120.0);
  const Value p67 = 1.0 / 720.0 + r * (1.0 / 5040.0);
  const Value p89 = 1.0 / 40320.0 + r * (1.0 / 362880.0);
  const Value p1011 = 1.0 / 3628800.0 + r * (1.0 / 39916800.0);
  const Value p1213 = 1.0 / 479001600.0 + r * (1.0 / 6227020800.0);
  const Value q0 = p01 + r2 * p23;
  const Value q1 = p45 + r2 * p67;
  const Value q2 = p89 + r2 * p1011;
  const Value s0 = q0 + r4 * q1;
  const Value s1 = q2 + r4 * p1213;
  const Value p = s0 + r8 * s1;
  return scale(p, t);
}

// exp(r) for |r| <= ln 2 / 2 by its interpolant of degree 7 at the
// Chebyshev nodes of that interval (W. H. Press et al. 2007, Numerical
// Recipes, 3rd ed., Cambridge University Press, sec. 5.8), written out in
// powers of r by approximations.py beside this file.
inline constexpr std::array<double, 8> short_exp_polynomial{
    0.99999999995956201,  0.9999999999955127,    0.50000001077293721,   0.16666666786279116,
    0.041666218318719646, 0.0083332835442092908, 0.0013948578357647506, 0.00019907566494889152,
};

// The relative error bound of fast_exp_short_in_range: the remainder of
// interpolation at n + 1 = 8 Chebyshev nodes of [-a, a], a = ln 2 / 2, is
// at most a^8 / (2^7 8!) max exp = 5.7e-11 (ibid.), over exp(r) >= exp(-a):
// 8.0e-11, to which the roundings add a few units in the last place.
inline constexpr double fast_exp_short_relative_error = 8.1e-11;

// exp(x) to a relative error of fast_exp_short_relative_error, for a double
// or four of them, each in [-708, 709]: the reduction with ln 2 in one
// double, the polynomial above.
template <class Value>
[[gnu::always_inline]] inline Value fast_exp_short_in_range(Value x) {
  using namespace fast_exp_detail;
  constexpr std::array<double, 8> c = short_exp_polynomial;
  const auto [t, r] = reduce_short(x);
  const Value r2 = r * r;
  const Value r4 = r2 * r2;
  const Value low = (c[0] + c[1] * r) + r2 * (c[2] + c[3] * r);
  const Value high = (c[4] + c[5] * r) + r2 * (c[6] + c[7] * r);
  return scale(low + r4 * high, t);
}

// For a double or four of them.
template <class Value>
[[gnu::always_inline]] inline Value fast_exp(Value x) {
  return fast_exp_in_range(fast_exp_detail::limit(x));
}

}  // namespace well
