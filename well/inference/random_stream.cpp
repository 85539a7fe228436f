#include "well/inference/random_stream.h"

namespace well::inference {

std::uint64_t split_mix(std::uint64_t x) {
  // The constants of SplitMix64's finaliser (Steele, Lea and Flood 2014,
  // after Stafford's variant 13 of MurmurHash3's mixer).
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

namespace {

constexpr std::uint64_t rotate_left(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomStream::result_type RandomStream::operator()() {
  // Blackman and Vigna (2021), the reference xoshiro256** step.
  const std::uint64_t result = rotate_left(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotate_left(s_[3], 45);
  return result;
}

RandomStream random_stream(std::uint64_t seed, std::uint64_t index, std::uint64_t part) {
  const std::uint64_t a = split_mix(seed);
  const std::uint64_t b = split_mix(a ^ index);
  std::uint64_t x = split_mix(b ^ split_mix(part));
  std::array<std::uint64_t, 4> state{};
  // Four successive SplitMix64 outputs are never all zero (split_mix(0) is
  // not 0), so the state is never xoshiro's forbidden one.
  for (std::uint64_t& word : state) {
    x = split_mix(x);
    word = x;
  }
  return RandomStream(state);
}

double open_unit(RandomStream& generator) {
  constexpr double step = 1.0 / 9007199254740992.0;  // 2^-53
  return (static_cast<double>(generator() >> 11) + 0.5) * step;
}

}  // namespace well::inference
