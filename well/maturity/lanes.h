// Four doubles handled as one value (GCC and Clang vector extensions), so
// that the reaction loops compile to vector instructions of whatever width
// the target has: two 128-bit halves on plain x86-64, one 256-bit register
// with AVX2. Every function here is always inlined: a vector passed or
// returned by value between code built for different vector widths would
// not agree on where it lies.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace well {

inline constexpr std::size_t lane_count = 4;
using Lanes = double __attribute__((vector_size(32)));
using LaneBits = std::uint64_t __attribute__((vector_size(32)));
using LaneMask = std::int64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Lanes splat(double value) {
  return Lanes{value, value, value, value};
}

[[gnu::always_inline]] inline Lanes load_lanes(const double* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

[[gnu::always_inline]] inline void store_lanes(double* to, Lanes lanes) {
  std::memcpy(to, &lanes, sizeof lanes);
}

// mask ? when_set : when_clear, lane by lane (mask lanes all ones or zero).
[[gnu::always_inline]] inline Lanes select_lanes(LaneMask mask, Lanes when_set, Lanes when_clear) {
  const auto bits = std::bit_cast<LaneBits>(mask);
  return std::bit_cast<Lanes>((bits & std::bit_cast<LaneBits>(when_set)) |
                              (~bits & std::bit_cast<LaneBits>(when_clear)));
}

[[gnu::always_inline]] inline double lowest_lane(Lanes lanes) {
  const double a = lanes[0] < lanes[1] ? lanes[0] : lanes[1];
  const double b = lanes[2] < lanes[3] ? lanes[2] : lanes[3];
  return a < b ? a : b;
}

[[gnu::always_inline]] inline double highest_lane(Lanes lanes) {
  const double a = lanes[0] > lanes[1] ? lanes[0] : lanes[1];
  const double b = lanes[2] > lanes[3] ? lanes[2] : lanes[3];
  return a > b ? a : b;
}

}  // namespace well
